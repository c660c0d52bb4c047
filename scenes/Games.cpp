#include "scenes/Games.h"

#include <array>

#include "scenes/FloodCleanup/FloodCleanupScene.h"
#include "scenes/FloodCleanup/FloodMultiplayerScene.h"
#include "scenes/FloodCleanup/FloodPictures.h"
#include "scenes/IkutiPetugas/IkutiPetugasPictures.h"
#include "scenes/IkutiPetugas/IkutiPetugasScene.h"
#include "scenes/SiagaBag/SiagaBagScene.h"
#include "scenes/SiagaBag/SiagaPictures.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

const std::array kGames{
    GameEntry{kFloodCleanupScene, "Banjir: Ayo Bersihkan Sampah!", palette::blue, art::FloodMenuPicture,
              BuildFloodCleanupScene},
    GameEntry{kFloodMultiplayerScene, "Main Bersama (1-4 Pemain)", palette::purple, art::FloodTogetherMenuPicture,
              BuildFloodMultiplayerScene},
    GameEntry{kSiagaBagScene, "Tas Siaga Bencana", palette::orange, art::SiagaBagSprite, BuildSiagaBagScene},
    GameEntry{kIkutiPetugasScene, "Ikuti Petugas ke Tempat Aman", palette::green, art::IkutiPetugasMenuPicture,
              BuildIkutiPetugasScene},
};

}  // namespace

std::span<const GameEntry> Games() { return kGames; }

}  // namespace scenes
