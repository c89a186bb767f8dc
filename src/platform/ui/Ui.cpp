/*
 * Finds interface objects by slash-separated path, operates their controls, hit-tests the pointer
 * and keeps canvases fitted to the screen size. Operations on a path go through Ui::find, and a
 * missing or refusing control ends in a logged warning and false. Pointer clicks take another
 * road: clickAt asks raycast for the sorted graphics and climbs from the first one to a control.
 * The module's fittedScreen links the screen half together: refitCanvases records the size there,
 * and beginFrame refits when the screen has moved away from it.
 */
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine {

// ---- UiModule ----------------------------------------------------------------------------------------

void UiModule::addFade(Graphic& g) {
    // A graphic already listed is not added again; a second entry would advance its fade twice per
    // frame.
    for (const auto& f : fades_) {
        if (f.get() == &g) return;
    }
    fades_.emplace_back(g);
}

void UiModule::animate(float dt) {
    const float unscaled = Time::unscaledDeltaTime();
    // Works on a copy, so an addFade made while a fade advances can grow fades_ without
    // invalidating this loop. Such a fade first advances on the next call.
    auto fades = fades_;
    for (auto& f : fades) {
        if (Graphic* g = f.get()) g->advanceFade(dt, unscaled);
    }
    // Drops graphics that are gone as well as those whose fade has ended.
    std::erase_if(fades_, [](const Ref<Graphic>& f) { return !f || !f->crossFading(); });
}

// ---- screen ------------------------------------------------------------------------------------------

void UiModule::beginFrame() {
    const Vector2 screen = Ui::screenSize();
    if (screen.x != fittedScreen.x || screen.y != fittedScreen.y) Ui::refitCanvases();
}

Vector2 Ui::screenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Ui::setScreenSize(const Vector2& pixels) {
    // Fractions are cut toward zero, so 1919.9 asks for 1919 pixels.
    Screen::setResolution(Mathf::toIntSaturated(std::trunc(pixels.x)),
                          Mathf::toIntSaturated(std::trunc(pixels.y)));
    refitCanvases();
}

void Ui::refitCanvases() {
    Engine& e = Engine::get();
    // Recording the size here keeps the next beginFrame from fitting the same size a second time.
    e.module<UiModule>().fittedScreen = screenSize();
    for (Canvas* c : e.findObjectsOfType<Canvas>(true)) c->fitToScreen();
}

// ---- building and finding ----------------------------------------------------------------------------

GameObject& Ui::createObject(std::string name, Transform* parent) {
    GameObject& o = Engine::get().createObject(std::move(name), parent);
    o.addComponent<RectTransform>();
    return o;
}

// Splits at the first slash: the front names a root, the rest is searched below it. Several roots
// may share a name, so "A/B" passes over an A that has no B and tries the next one. "A" and "A/"
// both give the first root named A. Null without a running engine or for an empty path.
GameObject* Ui::find(std::string_view path) {
    Engine* e = Engine::current();
    if (!e || path.empty()) return nullptr;
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* o : e->rootsNamed(rootName)) {
        if (rest.empty()) return o;
        if (Transform* t = o->transform().find(rest)) return &t->gameObject();
    }
    return nullptr;
}

std::string Ui::pathOf(const GameObject& object) {
    std::string path = object.name();
    // Equal names give equal paths, so find on the result may return a namesake that comes
    // earlier.
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

// ---- operating controls ------------------------------------------------------------------------------

namespace {

// Null means the warning has already been logged, so callers just return their failure value.
// `what` serves as the label in that warning.
template <class T>
T* control(std::string_view path, std::string_view what) {
    GameObject* o = Ui::find(path);
    if (!o) {
        Log::warning("UI {0}: nothing at \"{1}\"", what, path);
        return nullptr;
    }
    T* c = o->getComponent<T>();
    if (!c) Log::warning("UI {0}: \"{1}\" has no such control", what, path);
    return c;
}

// Returns false so it can end an expression like `b->click() || refuse(...)`, where it runs only
// if the control did not act.
bool refuse(std::string_view what, std::string_view path) {
    Log::warning("UI {0}: \"{1}\" is inactive, disabled or not interactable", what, path);
    return false;
}

}  // namespace

bool Ui::press(std::string_view path) {
    GameObject* o = find(path);
    if (!o) {
        Log::warning("UI press: nothing at \"{0}\"", path);
        return false;
    }
    // A button wins over a toggle on the same object, and the toggle is not tried when the button
    // declines. Parents are not searched, unlike in clickAt.
    if (Button* b = o->getComponent<Button>()) return b->click() || refuse("press", path);
    if (Toggle* t = o->getComponent<Toggle>()) return t->click() || refuse("press", path);
    Log::warning("UI press: \"{0}\" is neither a button nor a toggle", path);
    return false;
}

bool Ui::pointerDown(std::string_view path) {
    Button* b = control<Button>(path, "pointer down");
    // The && stops at a null button, so a missing one is reported once, by control, and not again
    // by refuse.
    return b && (b->pointerDown() || refuse("pointer down", path));
}

bool Ui::pointerUp(std::string_view path) {
    Button* b = control<Button>(path, "pointer up");
    return b && (b->pointerUp() || refuse("pointer up", path));
}

bool Ui::setToggle(std::string_view path, bool on) {
    Toggle* t = control<Toggle>(path, "toggle");
    if (!t) return false;
    // Tested before the value is set, so a refused toggle keeps its state.
    if (!t->isInteractable()) return refuse("toggle", path);
    t->setIsOn(on);
    return true;
}

bool Ui::setSlider(std::string_view path, float value) {
    Slider* s = control<Slider>(path, "slider");
    if (!s) return false;
    if (!s->isInteractable()) return refuse("slider", path);
    s->setValue(value);
    return true;
}

std::string Ui::text(std::string_view path) {
    Text* t = control<Text>(path, "text");
    // An empty result can also be a text that is really empty; the warning tells the two apart.
    return t ? t->text() : std::string{};
}

bool Ui::isVisible(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    if (const Graphic* g = object.getComponent<Graphic>()) return g->isVisible();
    // Without a graphic the groups' alpha decides alone: 0.01 still counts as visible, 0 does not.
    return CanvasGroup::effectiveAlpha(object) > 0.0f;
}

// ---- pointer hit-testing -----------------------------------------------------------------------------

namespace {

// Drawing order of an object: its root's creation rank, then the sibling index at each level.
std::vector<int> drawKey(const GameObject& o, const std::vector<GameObject*>& all) {
    // Collected from the object upward, then reversed so the root's rank leads. An object at
    // sibling index 2, under a parent at index 1, under the root at position 4, gives {4, 1, 2}.
    std::vector<int> key;
    const Transform* t = &o.transform();
    for (; t->parent(); t = t->parent()) key.push_back(t->siblingIndex());
    const auto it = std::find(all.begin(), all.end(), &t->gameObject());
    key.push_back(static_cast<int>(it - all.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

std::vector<Graphic*> Ui::raycast(const Vector2& screenPoint) {
    Engine* e = Engine::current();
    if (!e) return {};
    struct Hit {
        Graphic* graphic;
        int sorting;
        std::vector<int> order;
    };
    // One list serves all hits, so the root ranks in their keys are comparable.
    const auto all = e->allObjects();
    std::vector<Hit> hits;
    for (Graphic* g : e->findObjectsOfType<Graphic>()) {
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        Canvas* c = g->canvas();
        if (!c || !c->isActiveAndEnabled() || !c->getComponent<GraphicRaycaster>()) continue;
        if (!CanvasGroup::allowsRaycasts(g->gameObject())) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt || !rt->containsScreenPoint(screenPoint)) continue;
        hits.push_back({g, c->sortingOrder, drawKey(g->gameObject(), all)});
    }
    // Keys compare element by element, so {4, 1, 2} comes before {4, 0, 9}. A child also comes
    // before its parent, because {4, 1, 2} is greater than its own prefix {4, 1}.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.sorting != b.sorting) return a.sorting > b.sorting;
        return a.order > b.order;
    });
    std::vector<Graphic*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.graphic);
    return out;
}

bool Ui::clickAt(const Vector2& screenPoint) {
    const auto hits = raycast(screenPoint);
    if (hits.empty()) return false;
    // The top-most graphic takes the pointer; the nearest control at or above it answers.
    GameObject& top = hits.front()->gameObject();
    // Lower hits are not tried: a top graphic with no control at or above it swallows the click.
    for (Transform* t = &top.transform(); t; t = t->parent()) {
        // The first control found ends the climb even if its click is refused, and no warning is
        // logged here.
        if (Button* b = t->gameObject().getComponent<Button>()) return b->click();
        if (Toggle* tg = t->gameObject().getComponent<Toggle>()) return tg->click();
    }
    return false;
}

}  // namespace engine
