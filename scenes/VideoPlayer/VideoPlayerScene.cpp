/*
 * Builds the video screen: the film, a control panel, a button to the site's film and praise at
 * the end. MakeFilm comes first because the VideoPlayerController it returns is what the rest
 * works through: the panel's VideoPlayerUI holds it, the site button pauses it, and the praise
 * listens to its OnVideoFinished. The player writes its frames into a texture that the picture on
 * the screen shows.
 */
#include "scenes/VideoPlayer/VideoPlayerScene.h"

#include <optional>
#include <string>

#include "Scripts/Music/MuteBackgroundMusic.h"
#include "Scripts/Utilities/VideoPlayerController.h"
#include "Scripts/Utilities/VideoPlayerUI.h"
#include "Scripts/Utilities/YouTubePlayerController.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "engine/Media/VideoClip.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/Platform/AssetStore.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/Slider.h"
#include "engine/UI/TextLabel.h"
#include "scenes/Celebration.h"
#include "scenes/Navigation.h"
#include "scenes/SpokenHint.h"
#include "scenes/VideoPlayer/VideoPlayerPictures.h"
#include "scenes/Widgets.h"

namespace scenes {

using namespace engine;
using Pelomar::Utilities::VideoPlayerController;
using Pelomar::Utilities::VideoPlayerUI;
using Pelomar::Utilities::YouTubePlayerController;

namespace {

constexpr const char* kFilm = "video/cuci_tangan.mp4";
// The site's film on the same lesson: the health organisation's own "how to handwash" video.
constexpr const char* kSiteFilm = "https://www.youtube.com/watch?v=3PmVJQUCm4E";
// Exactly 16:9, the same shape as the texture made in MakeFilm, so the picture is not stretched.
constexpr Vec2 kScreenSize{880, 495};
// The panel is 170 tall, so it spans -375 to -205. The film's frame ends at -201.5 above it and
// the site button begins at -400 below it; moving one means checking the others.
constexpr float kControlsY = -290;
constexpr Color kBackdrop{0.99f, 0.90f, 0.94f, 1};

// A film that cannot be found is logged and gives an unset clip, so the screen is still built,
// with its title and back button.
Ref<VideoClip> LoadFilm() {
    const std::optional<std::filesystem::path> file = AssetStore::Resolve(kFilm);
    if (!file) {
        Log::Error(std::string("Video file '") + kFilm + "' not found.");
        return {};
    }
    return Ref<VideoClip>(VideoClip::LoadFromFile(*file));
}

// A button showing only a picture; the picture takes no taps, so the whole face is the target.
Button* PictureButton(GameObject* parent, const char* name, Vec2 position, Vec2 size, Color face) {
    return MakeButton(parent, name, "", position, size, face);
}

// Returns the object so that the caller can hand it to VideoPlayerUI for switching, or move it.
// White leaves the picture's own colours as painted.
GameObject* Icon(GameObject* parent, const char* name, Ref<Sprite> picture, Vec2 size) {
    Image* icon = MakeImage(parent, name, Color::white(), {0, 0}, size);
    icon->SetSprite(picture);
    icon->raycastTarget = false;
    return &icon->gameObject();
}

// The film on a dark frame, its player and controller on the picture itself.
VideoPlayerController* MakeFilm(GameObject* root) {
    // 28 larger each way, which shows as a dark border of 14 around the film.
    MakeImage(root, "Bingkai", palette::ink, {0, 60}, {kScreenSize.x + 28, kScreenSize.y + 28})->raycastTarget = false;
    GameObject* screen = MakeRect(root, "Video", {0, 60}, kScreenSize);
    Texture2D* frames = Texture2D::Create(16, 9, "cuci_tangan");
    auto* picture = screen->AddComponent<RawImage>();
    // The same texture is shown here and set as the player's target below; with two different ones
    // the film would play unseen.
    picture->SetTexture(Ref<Texture2D>(frames));
    picture->raycastTarget = false;
    auto* player = screen->AddComponent<VideoPlayer>();
    // The film waits for the child to press play.
    player->playOnAwake = false;
    player->targetTexture = Ref<Texture2D>(frames);
    auto* controller = screen->AddComponent<VideoPlayerController>();
    controller->videoClip = LoadFilm();
    return controller;
}

// Play and pause, stop, the seek bar between the two times, the sound and its volume.
void MakeControls(GameObject* root, VideoPlayerController* controller) {
    // Positions inside are measured from the panel's centre, so the row moves as a whole with
    // kControlsY.
    GameObject* panel = MakeRect(root, "PanelKontrol", {0, kControlsY}, {1600, 170});
    auto* ui = panel->AddComponent<VideoPlayerUI>();
    ui->controller = Ref<VideoPlayerController>(controller);

    Button* play = PictureButton(panel, "PutarJeda", {-700, 0}, {160, 160}, palette::green);
    // The buttons are made without click handlers; VideoPlayerUI gets them through its fields, so
    // a control not assigned here has no link to the film.
    ui->playPauseButton = play;
    // Both signs lie in the middle of the same button, so one has to be hidden while the other
    // shows.
    ui->iconPlay = Icon(&play->gameObject(), "IkonPutar", art::VideoPlayIcon(), {100, 100});
    ui->iconPause = Icon(&play->gameObject(), "IkonJeda", art::VideoPauseIcon(), {100, 100});

    Button* stop = PictureButton(panel, "Berhenti", {-545, 0}, {140, 140}, palette::red);
    Icon(&stop->gameObject(), "IkonBerhenti", art::VideoStopIcon(), {80, 80});
    ui->stopButton = stop;

    ui->currentTimeLabel = MakeLabel(panel, "WaktuSekarang", "00:00", 44, palette::ink, {-405, 0}, {120, 60});
    ui->seekBar = MakeSlider(panel, "PenggeserWaktu", {-60, 0}, {440, 56}, palette::pink);
    ui->totalTimeLabel = MakeLabel(panel, "WaktuTotal", "00:00", 44, palette::ink, {265, 0}, {120, 60});

    Button* mute = PictureButton(panel, "Suara", {420, 0}, {140, 140}, palette::blue);
    ui->muteButton = mute;
    ui->iconUnmuted = Icon(&mute->gameObject(), "IkonSuara", SpeakerPicture(), {90, 90});
    // An empty holder for the loudspeaker and its cross, so that switching one object shows or
    // hides both. The cross is added second to lie on top.
    GameObject* muted = MakeRect(&mute->gameObject(), "IkonBisu", {0, 0}, {90, 90});
    Icon(muted, "Speaker", SpeakerPicture(), {90, 90});
    Icon(muted, "Silang", art::VideoMutedCross(), {80, 80});
    ui->iconMuted = muted;
    ui->volumeSlider = MakeSlider(panel, "Volume", {640, 0}, {200, 56}, palette::blue);
}

// Leaves the game for the site's film on the same lesson: the grown-up's button, at the bottom.
void MakeSiteButton(GameObject* root, VideoPlayerController* controller) {
    GameObject* holder = MakeRect(root, "SitusVideo", {0, -455}, {620, 110});
    auto* opener = holder->AddComponent<YouTubePlayerController>();
    opener->defaultVideoUrl = kSiteFilm;
    Ref<YouTubePlayerController> openerRef(opener);
    Ref<VideoPlayerController> film(controller);
    // The caption is left empty because the words are added below as a separate label, shifted
    // right to make room for the icon.
    Button* button = MakeButton(holder, "TontonDiSitus", "", {0, 0}, {620, 110}, palette::purple, [openerRef, film] {
        // Pauses first, so the film does not go on talking behind the site.
        if (film) film->Pause();
        if (openerRef) openerRef->PlayDefault();
    });
    // Icon places its picture in the centre, so it is moved to the left afterwards.
    Icon(&button->gameObject(), "IkonSitus", art::VideoSiteIcon(), {100, 80})->transform().anchoredPosition = {-230, 0};
    MakeLabel(&button->gameObject(), "Text", "Tonton di situs video", 44, palette::paper, {50, 0}, {480, 70});
}

}  // namespace

void BuildVideoPlayerScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kVideoPlayerScene));
    GameObject* root = &canvas->gameObject();
    // The background music rests while the film speaks.
    root->AddComponent<MuteBackgroundMusic>();

    MakePanel(root, "Latar", kBackdrop)->raycastTarget = false;
    TextLabel* title = MakeLabel(root, "Judul", "Tonton Video", 80, palette::pink, {0, 470}, {700, 100});
    title->bold = true;
    MakeSpokenHint(root, "videoplayer_hint", {0, 368}, {1250, 100}, 38);

    VideoPlayerController* film = MakeFilm(root);
    MakeControls(root, film);
    MakeSiteButton(root, film);

    // At the film's end: praise, and the play button plays it again from the start.
    Ref<GameObject> rootRef(root);
    // Added once, but it runs whenever the film ends, so a replay brings a new celebration. The
    // root is captured by value and tested, because the event comes long after this function has
    // returned.
    film->OnVideoFinished.AddListener([rootRef] {
        if (!rootRef) return;
        // The same centre as the film, so the party starts over the picture. The praise is made a
        // child of the party and needs no handling of its own.
        Celebration* party = Celebrate(rootRef.get(), {0, 60});
        TextLabel* praise =
            MakeLabel(&party->gameObject(), "Hebat", "Hebat! Tanganmu bersih!", 100, palette::orange, {0, 60}, {1100, 140});
        praise->bold = true;
    });

    MakeBackButton(root);
}

}  // namespace scenes
