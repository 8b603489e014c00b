/*
 * Keeps the launch list of the persistent managers and the builders that make their templates.
 * BuildLogoScene walks the names in order and fetches a template for each, so a manager needs both
 * an entry in the list and a builder registered under the same name. Managers that are a single
 * component share BuildSimple, while the scene loader is put together with its own canvas and the
 * sound and collection managers bring their own builders.
 */
#include "ManagerTemplates.h"

#include "Splash.h"
#include "data/DataManager.h"
#include "meta/collection/CollectionController.h"
#include "meta/settings/SoundManager.h"
#include "meta/spin/ListenerManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/SortingLayers.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/Image.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/GameAds.h"
#include "services/analytics/GameAppsflyer.h"
#include "services/analytics/GameFirebase.h"
#include "services/country/NetworkLocation.h"
#include "services/startup/SceneLoader.h"
#include "services/tracking/NetworkTarvo.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

namespace app {

using namespace platform;
using namespace ScreenKit;

namespace {

// Makes a template object that carries nothing but one T, with the component's default field
// values. A manager that needs children or settings has to have a builder of its own, as the scene
// loader does.
template <class T>
Object* BuildSimple(const char* name) {
    Object* o = Templates::Create(name);
    o->AddComponent<T>();
    return o;
}

// The loader with its canvas above every scene: the cover (the start-up splash, so the first
// scene change is seamless) and the fade image over it.
Object* BuildSceneLoader() {
    Object* o = Templates::Create("SceneLoader");
    o->AddComponent<SceneLoader>();
    // Order 1000 against the 0 of the home, level, castle and logo canvases.
    Object* canvas = AddCanvasChild(o, "Canvas", 1000);
    canvas->GetComponent<Canvas>()->sortingLayerID = SortingLayers::kTop;
    // Made before the fade, which has to lie over it. The splash is a child of this panel, so it
    // shows and hides together with the cover.
    Image* cover = AddFullPanel(canvas, "Background", Color::FromHex(Palette::SKY));
    AddSplash(cover->gameObject());
    // Transparent until a change starts; it takes presses while it shows.
    AddFullPanel(canvas, "Fade", Color::Clear());
    return o;
}

}  // namespace

const std::vector<std::string>& ManagerTemplateNames() {
    // Country detection first, so its lookup starts earliest; then analytics, so it is ready
    // for the others' first events.
    static const std::vector<std::string> names = {"NetworkLocation",
                                                   "GameFirebase",
                                                   "GameAppsflyer",
                                                   "DataManager",
                                                   "SoundManager",
                                                   "GameAds",
                                                   "AppOpenAdManager",
                                                   "NetworkTarvo",
                                                   "SceneLoader",
                                                   "CollectionController",
                                                   ListenerManager::TEMPLATE_NAME};
    // The list is built on the first call and kept for the whole run, so callers may hold on to
    // the reference.
    return names;
}

// Adding a manager takes a builder here and its name in the list above; with the name alone,
// BuildLogoScene logs an error and skips it.
void RegisterManagerTemplates() {
    Templates::RegisterBuilder("GameFirebase",
                               [] { return BuildSimple<GameFirebase>("GameFirebase"); });
    Templates::RegisterBuilder("DataManager",
                               [] { return BuildSimple<DataManager>("DataManager"); });
    // The launch list spells this name out as "SoundManager", so the constant has to stay equal to
    // it. The same goes for CollectionController below.
    Templates::RegisterBuilder(std::string(SoundManager::TEMPLATE_NAME),
                               SoundManager::BuildTemplate);
    Templates::RegisterBuilder("GameAds", [] { return BuildSimple<GameAds>("GameAds"); });
    Templates::RegisterBuilder("AppOpenAdManager",
                               [] { return BuildSimple<AppOpenAdManager>("AppOpenAdManager"); });
    Templates::RegisterBuilder("NetworkLocation",
                               [] { return BuildSimple<NetworkLocation>("NetworkLocation"); });
    Templates::RegisterBuilder("GameAppsflyer",
                               [] { return BuildSimple<GameAppsflyer>("GameAppsflyer"); });
    Templates::RegisterBuilder("NetworkTarvo",
                               [] { return BuildSimple<NetworkTarvo>("NetworkTarvo"); });
    Templates::RegisterBuilder("SceneLoader", BuildSceneLoader);
    Templates::RegisterBuilder(CollectionController::TEMPLATE_NAME,
                               CollectionController::BuildTemplate);
    Templates::RegisterBuilder(ListenerManager::TEMPLATE_NAME, [] {
        return BuildSimple<ListenerManager>(ListenerManager::TEMPLATE_NAME);
    });
}

}  // namespace app
