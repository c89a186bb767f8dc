#pragma once
// Marker overlays drawn over the game view: the HUD navigation overlay (compass, minimap and indicator
// markers, on a canvas) and the off-screen marker overlay (a component on the main camera that points
// at marked objects beyond the screen edge). Headless nothing is drawn: each overlay holds its markers,
// and its enabled flag says whether it would draw. A marker whose object is destroyed drops out.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {

class GameObject;
class Sprite;

struct OverlayMarker {
    Ref<GameObject> target;
    std::string label;
    Sprite* icon = nullptr;
    bool onCompass = true;    // HUD: shown on the compass bar
    bool onMinimap = true;    // HUD: shown on the minimap
    bool asIndicator = true;  // HUD: an on-screen indicator; off-screen overlay: an edge arrow
};

class Overlay : public Component {
  public:
    // Adds a marker for the object, or replaces the one it has.
    void addMarker(OverlayMarker marker);
    void addMarker(GameObject& target, std::string label = {});
    bool removeMarker(const GameObject& target);
    void clearMarkers() { markers_.clear(); }

    bool hasMarker(const GameObject& target) const;
    const OverlayMarker* findMarker(const GameObject& target) const;
    // The markers whose objects still live, in the order added.
    std::vector<OverlayMarker> markers() const;
    int markerCount() const;

  private:
    void prune() const;
    mutable std::vector<OverlayMarker> markers_;
};

// The HUD navigation overlay; content puts it on the gameplay HUD's canvas, and the mission flow finds it.
class HudNavigationOverlay : public Overlay {};

// The off-screen marker overlay's camera component; the pause flow switches it off and on.
class OffscreenMarkerOverlay : public Overlay {};

}  // namespace engine
