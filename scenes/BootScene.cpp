#include "scenes/BootScene.h"

#include "Scripts/Music/BackgroundMusic.h"
#include "Scripts/Music/InitialAudioSettings.h"
#include "Scripts/UI/LoadingScreenManager.h"
#include "engine/Media/AudioSource.h"
#include "engine/Platform/AssetStore.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/Slider.h"
#include "scenes/Navigation.h"
#include "scenes/Widgets.h"

namespace scenes {

using namespace engine;

namespace {

// The loading screen: a bright full-screen card that also keeps taps off the scene behind it.
GameObject* MakeLoadingScreen(GameObject* canvas, Slider*& slider) {
    Image* panel = MakePanel(canvas, "LoadingScreen", palette::sky);
    GameObject* screen = &panel->gameObject();

    MakeImage(screen, "Ground", palette::grass, {0, -440}, {kReferenceSize.x, 200})->raycastTarget = false;
    // Made before the title so that it lies behind it, shifted 6 to the right and 6 down.
    TextLabel* shadow = MakeLabel(screen, "TitleShadow", "Pelomar", 150, Color{0, 0, 0, 0.25f}, {6, 194}, {1400, 200});
    shadow->bold = true;
    TextLabel* title = MakeLabel(screen, "Title", "Pelomar", 150, Color{0.98f, 0.80f, 0.18f, 1}, {0, 200}, {1400, 200});
    title->bold = true;
    MakeLabel(screen, "Message", "Tunggu sebentar, ya...", 64, palette::ink, {0, 20}, {1400, 100});

    slider = MakeSlider(screen, "LoadingBar", {0, -120}, {1000, 56}, palette::orange);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetValueWithoutNotify(0);
    // A progress bar to watch, not a control to drag.
    slider->colors.disabledColor = Color::white();
    slider->SetInteractable(false);
    // The slider may come without a handle, hence the test.
    if (slider->handleRect) slider->handleRect->gameObject().SetActive(false);
    return screen;
}

// The one music player of the run, named as its companions look it up, with the game's tune on
// a loop, and the default switches written where the settings file has none.
void MakeBackgroundMusic() {
    GameObject* music = GameObject::Create("BackgroundMusic");
    music->AddComponent<InitialAudioSettings>();
    music->AddComponent<BackgroundMusic>();
    auto* source = music->AddComponent<AudioSource>();
    source->clip = AssetStore::LoadAudioClip("music/tema.ogg");
    source->loop = true;
    source->playOnAwake = true;
}

}  // namespace

void BuildBootScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas("SceneLoader", kLoaderSortingOrder);
    GameObject* root = &canvas->gameObject();

    Slider* slider = nullptr;
    GameObject* screen = MakeLoadingScreen(root, slider);

    auto* loader = root->AddComponent<LoadingScreenManager>();
    loader->loadingScreen = screen;
    loader->loadingSlider = slider;
    loader->loadOnStart = true;
    loader->sceneToLoadOnStart = std::string(kMainMenuScene);

    MakeBackgroundMusic();
}

}  // namespace scenes
