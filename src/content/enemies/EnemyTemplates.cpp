// The five species as templates. Each root (layer 13) carries, in this order: the navigation agent, the
// brain, its attack, the hit points, the skin changer, the target indicator, an audio source (the attack's)
// and a kinematic body of the whole character. "Model" holds the animator, the skinned mesh and the bones;
// each body-part bone has a collider (tag "Flesh", layer 13) with its damage multiplier. Ragdoll species have
// several bone bodies and are removed some seconds after death; the Horned is replaced by a corpse that is
// removed likewise.

#include <map>
#include <string>

#include "content/enemies/EnemyContent.h"
#include "enemies/AI.h"
#include "enemies/BlendShapeTrigger.h"
#include "enemies/CharacterDamage.h"
#include "enemies/LocationDamage.h"
#include "enemies/NPCAttack.h"
#include "enemies/NPCMaterialChanger.h"
#include "enemies/RaptorSoundEffects.h"
#include "enemies/RemoveBody.h"
#include "missions/IndicatorTarget.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SharedMaterials.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Ui.h"

using engine::Vector3;

namespace {

// GamePlayEnemies.cpp has a constant of the same value and makes this layer ignore collisions with
// itself, so the two must change together.
constexpr int kCharacterLayer = 13;
constexpr float kArmour = 0.7f;  // the spider mode's body parts take this share (the head takes all)

// One hit box of a dinosaur: buildSpecies turns it into a box collider with a LocationDamage that
// scales the hits it takes.
struct Zone {
    const char* name;
    float multiplier;
    Vector3 position;  // local to "Model"
    Vector3 size;
    const char* body;  // the bone body it belongs to ("" : the first bone body)
};

// The rows of speciesTable fill this by position, so a field that is added, removed or moved
// shifts each value after it in all of them. Neighbours of the same type, such as the four flags
// or the five floats below, would be swapped without a compile error.
struct Species {
    const char* name;
    const char* skin;  // clip and material family
    bool simple;
    bool movePlayer;
    bool jumpPlayer;
    bool hunt;
    float run, walk, radius, height, eyeHeight;
    // Also sets the masses: the whole character weighs this much and each ragdoll bone a tenth of
    // it, so the Rex with 600 has bones of 60. Tuning the health therefore changes how the ragdoll
    // moves.
    float hitPoints;
    const char* enemyType;
    float attackDamage;
    float fireRate;
    int clip;
    int ammo;
    float inaccuracy;
    bool melee;
    bool spits;
    std::vector<Zone> zones;
    // The order is the chain: each bone is jointed to the one before it. The names must be
    // distinct, since buildSpecies finds the bones by name, and a zone joins a bone by giving the
    // same name as its body.
    std::vector<const char*> ragdoll;  // bone bodies; none: the corpse path
    float bodyStayTime;
};

// Built on the first call and kept, unchanged, for the rest of the process. The template builders
// hold pointers to its elements, so nothing may be added to it or reordered after registration.
const std::vector<Species>& speciesTable() {
    static const std::vector<Species> table = [] {
        const std::vector<Zone> raptorZones = {
            {"Head", 3.0f, {0, 1.15f, 0.95f}, {0.25f, 0.25f, 0.35f}, "Head"},
            {"Neck", 1.5f, {0, 1.05f, 0.65f}, {0.2f, 0.2f, 0.3f}, "Chest"},
            {"Body", 1.0f, {0, 0.95f, 0.25f}, {0.45f, 0.45f, 0.6f}, "Chest"},
            {"Legs", 0.75f, {0, 0.4f, 0.0f}, {0.4f, 0.8f, 0.3f}, "Pelvis"},
            {"Tail", 0.5f, {0, 0.85f, -0.7f}, {0.2f, 0.2f, 0.9f}, "Pelvis"},
        };
        std::vector<Species> t;
        t.push_back({"Raptor",    "raptor",
                     true,        false,
                     false,       false,
                     8.0f,        2.0f,
                     0.4f,        1.2f,
                     0.8f,        100.0f,
                     "",          3.0f,
                     0.5f,        50,
                     100000,      0.5f,
                     true,        false,
                     raptorZones, {"Pelvis", "Chest", "Head"},
                     4.0f});
        // Copies the Raptor row just pushed, so this has to stay directly after it. The copy keeps
        // the skin "raptor" and so shares its clips, mesh and materials, but the checks for the
        // name "Raptor" in buildSpecies do not match it: it gets no slow-motion chance and no
        // RaptorSoundEffects.
        Species gallery = t.back();
        gallery.name = "RaptorGallery";
        gallery.movePlayer = gallery.jumpPlayer = true;
        t.push_back(gallery);
        // The empty ragdoll list selects the corpse path in buildSpecies, and with no bones to
        // belong to, all four zones hang directly on "Model". The last value, 10 seconds, equals
        // the bodyStayTime set in the corpse template.
        t.push_back({"Horned",
                     "horned",
                     false,
                     false,
                     false,
                     false,
                     5.5f,
                     1.5f,
                     1.0f,
                     2.2f,
                     1.4f,
                     100.0f,
                     "",
                     8.0f,
                     0.097f,
                     100000,
                     150,
                     0.5f,
                     true,
                     false,
                     {{"Head", 2.0f, {0, 1.4f, 1.6f}, {0.7f, 0.6f, 0.7f}, ""},
                      {"Frill", 0.5f, {0, 1.8f, 1.2f}, {1.2f, 0.6f, 0.2f}, ""},
                      {"Body", 1.0f, {0, 1.2f, 0.0f}, {1.4f, 1.2f, 2.4f}, ""},
                      {"Legs", 0.75f, {0, 0.35f, 0.0f}, {1.2f, 0.7f, 2.0f}, ""}},
                     {},
                     10.0f});
        // The one species that spits: it fires venom globs from a mouth attached to its "Head"
        // bone, so that bone has to stay in the ragdoll list.
        t.push_back({"Spitter",
                     "spitter",
                     true,
                     false,
                     false,
                     false,
                     6.0f,
                     1.5f,
                     0.5f,
                     1.6f,
                     1.1f,
                     100.0f,
                     "",
                     5.0f,
                     0.097f,
                     4,
                     40,
                     0.5f,
                     false,
                     true,
                     {{"Head", 3.0f, {0, 1.45f, 0.8f}, {0.3f, 0.3f, 0.4f}, "Head"},
                      {"Body", 1.0f, {0, 1.0f, 0.1f}, {0.6f, 0.6f, 1.0f}, "Chest"},
                      {"Legs", 0.75f, {0, 0.45f, 0.0f}, {0.5f, 0.9f, 0.4f}, "Pelvis"}},
                     {"Pelvis", "Chest", "Head"},
                     4.0f});
        t.push_back({"Rex",
                     "rex",
                     false,
                     false,
                     false,
                     true,
                     4.5f,
                     1.5f,
                     1.6f,
                     4.5f,
                     3.2f,
                     600.0f,
                     "Boss",
                     15.0f,
                     0.097f,
                     100000,
                     150,
                     0.5f,
                     true,
                     false,
                     {{"Head", 2.0f, {0, 3.6f, 2.2f}, {0.9f, 0.9f, 1.4f}, "Head"},
                      {"Body", 1.0f, {0, 2.6f, 0.0f}, {1.6f, 1.6f, 3.0f}, "Chest"},
                      {"Legs", 0.75f, {0, 1.0f, 0.0f}, {1.4f, 2.0f, 1.2f}, "Pelvis"},
                      {"Tail", 0.5f, {0, 2.4f, -2.6f}, {0.7f, 0.7f, 2.6f}, "Pelvis"}},
                     {"Pelvis", "Chest", "Head"},
                     6.0f});
        return t;
    }();
    return table;
}

// Finds a clip by name or creates it. The length counts only for the call that creates the clip;
// later calls with that name get the existing one whatever length they pass, so the places that
// ask for "die" all pass the same 1.8.
engine::AudioClip* clip(const std::string& name, float length) {
    if (engine::AudioClip* c = engine::AudioClip::find(name)) return c;
    return &engine::AudioClip::create(name, length);
}

// Shared by name for the whole process, so a skin the menu sets on "mat/dino/<family>" shows here.
engine::MaterialPtr material(const std::string& name) {
    return engine::SharedMaterials::get(name);
}

// The animator contract of every dinosaur: "AnimState" 0..6 and the triggers its code sets.
engine::AnimatorController* dinosaurController() {
    // One controller serves all the dinosaurs; it is built the first time a template needs it, and
    // a change to it affects every species.
    static engine::AnimatorController* controller = [] {
        auto& c = engine::AnimatorController::create("dino");
        c.addInt("AnimState", 0);
        for (const char* trigger : {"Attack", "Right", "Left", "Jump", "Hit", "CrouchHit", "Reload"})
            c.addTrigger(trigger);
        // The position in this list is the "AnimState" value that selects the state: 0 is Idle, 3
        // is Attack, 6 is Jump. The lengths below are matched by the same index, so both lists
        // must be reordered together.
        const char* states[] = {"Idle", "Walk", "Run", "Attack", "SideStepRight", "SideStepLeft", "Jump"};
        const float lengths[] = {2.0f, 1.0f, 0.6f, 0.8f, 1.0f, 1.0f, 1.2f};
        for (int i = 0; i < 7; ++i) c.addState(states[i], lengths[i], i < 3);
        for (int i = 0; i < 7; ++i) {
            auto& t = c.addTransition(
                "", states[i], {{engine::AnimatorConditionMode::Equals, "AnimState", static_cast<float>(i)}});
            // "AnimState" keeps its value while a state plays, so the condition stays true; if the
            // state could enter itself, it would restart again and again instead of playing
            // through.
            t.canTransitionToSelf = false;
        }
        c.setDefaultState("Idle");
        return &c;
    }();
    return controller;
}

// The new object takes the layer its parent has at this moment. A later change of the parent's
// layer does not reach it, so a root must get its layer before its children are made.
engine::GameObject& child(engine::GameObject& parent, const std::string& name, const Vector3& local) {
    engine::GameObject& g = engine::Engine::get().createObject(name, &parent.transform());
    g.transform().setLocalPosition(local);
    g.setLayer(parent.layer());
    return g;
}

// The body left by a species without a ragdoll: a single box with the height and size of the
// Horned's "Body" zone, on a heavy rigidbody that is not kinematic and so falls and settles as one
// piece.
void registerCorpse() {
    engine::Resources::add({"Corpse/Horned", true, [](engine::GameObject& root) {
                                root.setLayer(kCharacterLayer);
                                engine::GameObject& model = child(root, "Model", Vector3::zero());
                                engine::GameObject& chest = child(model, "Chest", {0, 1.2f, 0});
                                auto& box = chest.addComponent<engine::BoxCollider>();
                                box.setSize({1.4f, 1.2f, 2.4f});
                                auto& body = chest.addComponent<engine::Rigidbody>();
                                body.setMass(400.0f);
                                auto& remover = root.addComponent<RemoveBody>();
                                remover.bodyStayTime = 10.0f;
                                // Added switched off, like the remover that buildSpecies gives the
                                // ragdoll species.
                                remover.setEnabled(false);
                            }});
}

void registerVenom() {
    engine::Resources::add({"Proj/VenomGlob", true, [](engine::GameObject& root) {
                                auto& sphere = root.addComponent<engine::SphereCollider>();
                                sphere.setRadius(0.08f);
                                // A trigger reports what it touches without pushing it, and with
                                // gravity off below the glob keeps a straight path.
                                sphere.setIsTrigger(true);
                                auto& body = root.addComponent<engine::Rigidbody>();
                                body.setMass(0.05f);
                                body.setUseGravity(false);
                                root.addComponent<engine::MeshRenderer>().setSharedMaterial(
                                    material("mat/venom"));
                            }});
}

// Builds one dinosaur on an empty root: components first, then their values, then the model,
// bones, hit zones and effect objects, whose addresses are handed to the components that use them.
// The armoured variant differs only in its material and in the multipliers of the zones other than
// the head.
void buildSpecies(engine::GameObject& root, const Species& s, bool armoured) {
    const std::string dino = std::string("dino/") + s.skin + "/";
    // Has to come before the first child, because children copy the layer from their parent.
    root.setLayer(kCharacterLayer);

    // The agent goes first so that it is on the mesh when the brain's enable looks for it.
    auto& agent = root.addComponent<engine::NavMeshAgent>();
    auto& ai = root.addComponent<AI>();
    auto& attack = root.addComponent<NPCAttack>();
    auto& damage = root.addComponent<CharacterDamage>();
    auto& skins = root.addComponent<NPCMaterialChanger>();
    root.addComponent<IndicatorTarget>();
    auto& voice = root.addComponent<engine::AudioSource>();
    auto& character = root.addComponent<engine::Rigidbody>();

    // Brain.
    ai.factionNum = 2;
    ai.isSimpleEnemy = s.simple;
    ai.movePlayer = s.movePlayer;
    ai.jumpPlayer = s.jumpPlayer;
    ai.huntPlayer = s.hunt;
    ai.runSpeed = s.run;
    ai.walkSpeed = s.walk;
    ai.eyeHeight = s.eyeHeight;
    ai.delayShootTime = 0.35f;
    ai.alertSnds = {clip(dino + "alert", 1.2f)};
    ai.tauntSnds = {clip(dino + "taunt", 1.0f)};
    ai.footSteps = {clip(dino + "step", 0.3f)};
    ai.DieSound = clip(dino + "die", 1.8f);

    // Attack.
    attack.damage = s.attackDamage;
    attack.isMeleeAttack = s.melee;
    attack.fireRate = s.fireRate;
    attack.bulletsPerClip = s.clip;
    attack.ammo = s.ammo;
    attack.inaccuracy = s.inaccuracy;
    attack.firesnd = clip(dino + (s.spits ? "spit" : "bite"), 0.4f);

    agent.radius = s.radius;
    agent.height = s.height;
    agent.stoppingDistance = 1.5f;
    agent.angularSpeed = 360.0f;

    voice.setPlayOnAwake(false);
    voice.setSpatialBlend(1.0f);
    // Kinematic, so that the navigation agent moves the character and physics forces do not.
    character.setIsKinematic(true);
    character.setMass(s.hitPoints);
    damage.Character = &character;

    // Model, animator and skin.
    engine::GameObject& model = child(root, "Model", Vector3::zero());
    auto& anim = model.addComponent<engine::Animator>();
    anim.setController(dinosaurController());
    auto& mesh = model.addComponent<engine::SkinnedMeshRenderer>();
    // The order of the shape names matters: the Horned's blink refers to "Blink" by its index, 1.
    mesh.setSharedMesh(engine::Mesh::create(std::string("mesh/dino/") + s.skin, 2048, {"Basis", "Blink"}));
    // The plain name, such as "mat/dino/raptor", is the one a menu skin changes. The armoured
    // variant uses "mat/dino/raptor_iron", a separate material that such a skin does not reach.
    const std::string mat = std::string("mat/dino/") + s.skin + (armoured ? "_iron" : "");
    mesh.setSharedMaterial(material(mat));
    ai.objectWithAnims = &model;
    skins.Mesh = &mesh;
    skins.NPC_Mats = {{{material(mat)}}};
    // Names end in "_special1" to "_special4" and carry no "_iron", so both variants share these
    // four materials.
    for (int k = 1; k <= 4; ++k) {
        skins.SpecialLevelMats.push_back(
            {{material(std::string("mat/dino/") + s.skin + "_special" + std::to_string(k))}});
    }

    // Bones: ragdoll bodies, then the body parts.
    std::map<std::string, engine::GameObject*> bones;
    // A bone is placed at the first zone that names it, so the order of the zones matters. For the
    // Raptor, "Chest" is named by Neck before Body and sits at Neck's (0, 1.05, 0.65), and
    // "Pelvis" takes the position of Legs. A bone that no zone names stays at the model's origin.
    for (const char* bone : s.ragdoll) {
        Vector3 at = Vector3::zero();
        for (const Zone& z : s.zones) {
            if (std::string(z.body) == bone) {
                at = z.position;
                break;
            }
        }
        engine::GameObject& b = child(model, bone, at);
        auto& body = b.addComponent<engine::Rigidbody>();
        body.setIsKinematic(true);
        body.setMass(s.hitPoints * 0.1f);
        // While alive the bones are parts of the character's body; the ragdoll switches them on.
        body.setEnabled(false);
        bones[bone] = &b;
    }
    // The ragdoll's chain: each bone after the first hangs on the one before it (Pelvis, Chest, Head), joined
    // half way between them; the joints work once the bones are bodies of their own.
    for (std::size_t i = 1; i < s.ragdoll.size(); ++i) {
        engine::GameObject& bone = *bones[s.ragdoll[i]];
        engine::GameObject& previous = *bones[s.ragdoll[i - 1]];
        auto& joint = bone.addComponent<engine::CharacterJoint>();
        joint.connectedBody = previous.getComponent<engine::Rigidbody>();
        // The bones are all unrotated children of "Model", so the difference of their local
        // positions can serve directly as an anchor in the bone's own space. For the Raptor's
        // Chest it is (0, 0.4, 0) minus (0, 1.05, 0.65), halved: (0, -0.325, -0.325).
        joint.anchor = (previous.transform().localPosition() - bone.transform().localPosition()) * 0.5f;
        joint.axis = Vector3::forward();
    }
    for (const Zone& z : s.zones) {
        // A body name that is not among the bones, as with all the Horned's zones, makes "Model"
        // the owner.
        engine::GameObject* owner = bones.count(z.body) ? bones[z.body] : &model;
        // Zone positions are relative to "Model", so a zone on a bone has the bone's position
        // taken off. The Raptor's Body becomes (0, -0.1, -0.4) under its Chest.
        const Vector3 local = owner == &model ? z.position : z.position - owner->transform().localPosition();
        // A zone with the same name as its bone, such as "Head", puts its collider on the bone
        // itself; any other zone gets a child object of its own, so no object carries two zones.
        engine::GameObject& part =
            owner == &model || std::string(z.name) != owner->name() ? child(*owner, z.name, local) : *owner;
        part.setTag("Flesh");
        auto& box = part.addComponent<engine::BoxCollider>();
        box.setSize(z.size);
        auto& zone = part.addComponent<LocationDamage>();
        zone.AIComponent = &ai;
        const bool head = std::string(z.name) == "Head";
        // An armoured Raptor's Neck takes 1.5 * 0.7 = 1.05 times the damage, while its Head stays
        // at 3.0.
        zone.damageMultiplier = z.multiplier * ((armoured && !head) ? kArmour : 1.0f);
        if (head) {
            zone.headShot = clip(dino + "headshot", 0.5f);
            zone.sloMoKillChance = s.name == std::string("Raptor") ? 0.3f : 0.0f;
        }
    }

    // Health bar, death effects and regeneration objects.
    engine::GameObject& bar = child(root, "HealthBar", {0, s.height + 0.4f, 0});
    auto& barCanvas = bar.addComponent<engine::Canvas>();
    barCanvas.setRenderMode(engine::RenderMode::WorldSpace);
    engine::GameObject& fill = engine::Ui::createObject("Fill", &bar.transform());
    auto& fillImage = fill.addComponent<engine::Image>();
    fillImage.type = engine::Image::Type::Filled;
    fillImage.fillMethod = engine::Image::FillMethod::Horizontal;
    damage.healthBarObject = &bar;
    damage.healthBarForeGround = &fillImage;
    engine::GameObject& particles = child(root, "ParticalOnDead", {0, s.height * 0.5f, 0});
    particles.addComponent<engine::ParticleSystem>();
    // Inactive from the start, as are the two health effects below; the damage and brain
    // components get pointers to them to switch them on.
    particles.setActive(false);
    damage.ParticalOnDead = &particles;
    engine::GameObject& shield = child(root, "HealthShield", Vector3::zero());
    shield.setActive(false);
    engine::GameObject& regen = child(root, "RegenerateHealthEffect", Vector3::zero());
    regen.setActive(false);
    ai.HealthShield = &shield;
    ai.RegenerateHealthEffect = &regen;

    damage.hitPoints = s.hitPoints;
    damage.EnemyType = s.enemyType;
    damage.notParent = true;
    damage.dieSound = {clip(dino + "die", 1.8f)};
    damage.bodyHitDeadSounds = {clip(dino + "bodyhit", 0.6f)};
    // The ragdoll, or the corpse that replaces the Horned, is removed bodyStayTime seconds after death.
    damage.removeBody = true;
    damage.bodyStayTime = s.bodyStayTime;
    // Any species without ragdoll bones gets the Horned's corpse, whatever its own shape, so a new
    // one needs either bones or a corpse of its own here.
    if (s.ragdoll.empty()) {
        damage.deadReplacement = engine::Resources::load("Corpse/Horned");
    } else {
        root.addComponent<RemoveBody>().setEnabled(false);
    }

    if (s.spits) {
        // Relies on "Head" being a ragdoll bone: for a missing name the map would give a null
        // pointer, which is dereferenced here. The one mouth object serves as muzzle flash, flash
        // direction and origin of the glob.
        engine::GameObject& mouth = child(*bones["Head"], "Mouth", {0, 0, 0.25f});
        auto& flash = mouth.addComponent<engine::MeshRenderer>();
        attack.muzzleFlash = &flash;
        attack.muzzleFlashForward = &mouth;
        attack.BulletOrigin = &mouth;
        attack.BulletObject = engine::Resources::load("Proj/VenomGlob");
        attack.reloadTime = 1.75f;
    }
    // An exact match on the name, so the armoured Raptor has these sounds too but the
    // RaptorGallery does not.
    if (s.name == std::string("Raptor")) {
        auto& sounds = root.addComponent<RaptorSoundEffects>();
        sounds.growlClips = {clip(dino + "growl", 0.8f)};
        sounds.callClips = {clip(dino + "call_1", 1.0f), clip(dino + "call_2", 1.0f),
                            clip(dino + "call_3", 1.0f)};
        sounds.deathClips = {clip(dino + "die", 1.8f)};
    }
    if (s.name == std::string("Horned")) {
        auto& blink = model.addComponent<BlendShapeTrigger>();
        blink.targetMesh = &mesh;
        blink.useTimer = true;
        blink.shapeIndex = 1;
    }
}

}  // namespace

// Adds two templates per species, ten in all. The corpse and the venom glob are registered ahead
// of them because building a Horned or a Spitter loads them by name.
void registerEnemyTemplates() {
    registerCorpse();
    registerVenom();
    registerHitPopupTemplates();
    for (const Species& s : speciesTable()) {
        // The builders run later, long after this loop, so they capture a pointer to the element
        // in the static table, which outlives them.
        const Species* species = &s;
        engine::Resources::add({std::string("NPCS/") + s.name, true, [species](engine::GameObject& root) {
                                    buildSpecies(root, *species, false);
                                }});
        engine::Resources::add({std::string("NPCS Ironman/") + s.name, true,
                                [species](engine::GameObject& root) { buildSpecies(root, *species, true); }});
    }
}
