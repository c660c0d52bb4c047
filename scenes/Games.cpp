/*
 * Keeps a constant table that ties a scene's name to its title, colour, picture function and
 * builder, and lends it out as a read-only span. The entries hold plain function pointers, so
 * filling the table draws no picture and builds no scene; that happens when a caller invokes the
 * pointer. Call Games() only once the program's static initialisation is over: the table is const
 * but not constexpr, so nothing here promises that it is filled before another file's static
 * initialisers run.
 */
#include "scenes/Games.h"

#include <array>

#include "scenes/Counting/CountingPictures.h"
#include "scenes/Counting/CountingScene.h"
#include "scenes/DefinitionMatching/DefinitionMatchingScene.h"
#include "scenes/DefinitionMatching/MatchingPictures.h"
#include "scenes/FloodCleanup/FloodCleanupScene.h"
#include "scenes/FloodCleanup/FloodMultiplayerScene.h"
#include "scenes/FloodCleanup/FloodPictures.h"
#include "scenes/GIClassification/GIClassificationScene.h"
#include "scenes/GIClassification/GIPictures.h"
#include "scenes/IkutiPetugas/IkutiPetugasPictures.h"
#include "scenes/IkutiPetugas/IkutiPetugasScene.h"
#include "scenes/MazeSafePlace/MazeSafePlaceScene.h"
#include "scenes/MazeSafePlace/SafePlacePictures.h"
#include "scenes/MazeSpline/MazeSplinePictures.h"
#include "scenes/MazeSpline/MazeSplineScene.h"
#include "scenes/Puzzle/PuzzlePictures.h"
#include "scenes/Puzzle/PuzzleScene.h"
#include "scenes/Settings/SettingsPictures.h"
#include "scenes/Settings/SettingsScene.h"
#include "scenes/SiagaBag/SiagaBagScene.h"
#include "scenes/SiagaBag/SiagaPictures.h"
#include "scenes/SubmitPuzzle/SubmitPuzzlePictures.h"
#include "scenes/SubmitPuzzle/SubmitPuzzleScene.h"
#include "scenes/Tracing/TracingPictures.h"
#include "scenes/Tracing/TracingScene.h"
#include "scenes/VideoPlayer/VideoPlayerPictures.h"
#include "scenes/VideoPlayer/VideoPlayerScene.h"
#include "scenes/UIMaze/MazePictures.h"
#include "scenes/UIMaze/UIMazeScene.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace {

// The array takes its length from the entries, so a new game needs no count changed. Fields are
// filled by position, and scene and title are both string_view, so swapping them would still
// compile. A string_view does not own its text: use literals or constants that live as long as the
// program. Colours may repeat; the scene name is what tells entries apart.
const std::array kGames{
    GameEntry{kFloodCleanupScene, "Banjir: Ayo Bersihkan Sampah!", palette::blue, art::FloodMenuPicture,
              BuildFloodCleanupScene},
    GameEntry{kFloodMultiplayerScene, "Main Bersama (1-4 Pemain)", palette::purple, art::FloodTogetherMenuPicture,
              BuildFloodMultiplayerScene},
    GameEntry{kSiagaBagScene, "Tas Siaga Bencana", palette::orange, art::SiagaBagSprite, BuildSiagaBagScene},
    GameEntry{kMazeSplineScene, "Ikuti Jalan yang Aman", palette::red, art::MazeSplineMenuPicture,
              BuildMazeSplineScene},
    GameEntry{kIkutiPetugasScene, "Ikuti Petugas ke Tempat Aman", palette::green, art::IkutiPetugasMenuPicture,
              BuildIkutiPetugasScene},
    GameEntry{kCountingScene, "Ayo Berhitung!", palette::red, art::CountingMenuPicture, BuildCountingScene},
    GameEntry{kPuzzleScene, "Susun Puzzle", palette::orange, art::PuzzleMenuPicture, BuildPuzzleScene},
    GameEntry{kSubmitPuzzleScene, "Puzzle Jawaban", palette::teal, art::SubmitPuzzleMenuPicture,
              BuildSubmitPuzzleScene},
    GameEntry{kGIClassificationScene, "Pilih Makanan Sehat", palette::green, art::GIMenuPicture,
              BuildGIClassificationScene},
    GameEntry{kTracingScene, "Menulis Huruf Hijaiyah", palette::purple, art::TracingMenuPicture, BuildTracingScene},
    GameEntry{kDefinitionMatchingScene, "Cocokkan Kata dan Artinya", palette::pink, art::MatchingMenuPicture,
              BuildDefinitionMatchingScene},
    GameEntry{kMazeSafePlaceScene, "Cari Tempat Aman", palette::teal, art::SafePlaceMenuPicture,
              BuildMazeSafePlaceScene},
    GameEntry{kUIMazeScene, "Labirin: Tarik Garis", palette::blue, art::MazeMenuPicture, BuildUIMazeScene},
    GameEntry{kVideoPlayerScene, "Tonton Video", palette::pink, art::VideoMenuPicture, BuildVideoPlayerScene},
    GameEntry{kSettingsScene, "Pengaturan", palette::ink, art::SettingsMenuPicture, BuildSettingsScene},
};

}  // namespace

// The span points straight into kGames, which lives until the program ends, so callers may keep it
// without copying.
std::span<const GameEntry> Games() { return kGames; }

}  // namespace scenes
