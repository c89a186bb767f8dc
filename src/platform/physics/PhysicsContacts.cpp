// Contact and trigger events after each step: the touching pairs from Bullet's manifolds, compared with
// the previous step's, reported as exits, then enters and stays, to the parties' components.
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

namespace {

// Whether a component is active is checked just before its own call, so one that an earlier
// callback disabled or destroyed is skipped.
template <class F>
void forEachReceiver(GameObject& go, F&& f) {
    // Callbacks may add components; indices stay valid, new ones are included.
    for (std::size_t i = 0; i < go.components().size(); ++i) {
        Component* c = go.components()[i].get();
        if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        f(*c);
    }
}
}  // namespace

// Turns Bullet's manifolds into one entry per touching collider pair, with the lower id as a,
// however many contact points or manifolds the pair has. Each entry then gets a range in
// sortedContacts, and the entries are sorted by key for the comparison in reportEvents.
void PhysicsWorld::Impl::collectPairs() {
    entries.clear();
    contacts.clear();
    entryIndex.clear();
    const float offset = owner.contactOffset;
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int np = m->getNumContacts();
        // A manifold can exist without points when only the bounding boxes overlap; that is not a
        // touch.
        if (np == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < np; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // The distance is negative for penetration. Points up to the contact offset apart
            // still count as touching.
            if (pt.getDistance() > offset) continue;
            // Resolved for each point, because one manifold of a compound body can hold points of
            // several parts.
            Collider* c0 = resolve(o0, pt.m_index0);
            Collider* c1 = resolve(o1, pt.m_index1);
            if (!c0 || !c1 || !collidersPair(*c0, *c1)) continue;
            const std::uint64_t key = pairKey(c0->id_, c1->id_);
            // The map holds positions in entries, as contacts do below. They are valid only until
            // the final sort.
            auto [it, inserted] = entryIndex.try_emplace(key, entries.size());
            const bool swap = c0->id_ > c1->id_;
            if (inserted) {
                Entry e;
                e.key = key;
                e.a = swap ? c1 : c0;
                e.b = swap ? c0 : c1;
                e.trigger = c0->isTrigger() || c1->isTrigger();
                entries.push_back(e);
            }
            // Trigger pairs need just the fact of touching, so no points are stored for them.
            if (entries[it->second].trigger) continue;
            const btVector3 mid = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5);
            Vector3 normal = toV(pt.m_normalWorldOnB);  // from o1 toward o0
            // Either way the stored normal points toward a. sendCollision relies on this when it
            // flips it for b.
            if (swap) normal = -normal;                 // a is o1: from o0 toward o1
            contacts.push_back({it->second, toV(mid), normal, static_cast<float>(pt.getDistance())});
        }
    }
    // Contacts grouped by entry, in the order found.
    std::vector<std::size_t> counts(entries.size() + 1, 0);
    // A counting sort. Contacts belonging to entries 0, 1, 0 give counts 0, 2, 1, and the running
    // sum makes that 0, 2, 3: entry 0 starts at 0 with two contacts, entry 1 at 2 with one.
    for (const Contact& c : contacts) ++counts[c.entry + 1];
    for (std::size_t i = 1; i < counts.size(); ++i) counts[i] += counts[i - 1];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].first = counts[i];
        entries[i].count = counts[i + 1] - counts[i];
    }
    sortedContacts.resize(contacts.size());
    std::vector<std::size_t> fill(counts.begin(), counts.end() - 1);
    for (const Contact& c : contacts) sortedContacts[fill[c.entry]++] = c;
    // Must come last: the contacts refer to entries by their unsorted position, so each entry
    // needs its first and count before it moves.
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) { return x.key < y.key; });
}

void PhysicsWorld::Impl::sendTrigger(Collider& self, Collider& other, Phase phase) {
    auto deliver = [&](GameObject& go) {
        forEachReceiver(go, [&](Component& comp) {
            switch (phase) {
                case Phase::Enter:
                    comp.OnTriggerEnter(other);
                    break;
                case Phase::Stay:
                    comp.OnTriggerStay(other);
                    break;
                case Phase::Exit:
                    comp.OnTriggerExit(other);
                    break;
            }
        });
    };
    GameObject& own = self.gameObject();
    deliver(own);
    // The body is looked up after the first delivery, so if a callback there took the collider off
    // its body, the body's object is not told.
    if (self.body_ && &self.body_->gameObject() != &own) deliver(self.body_->gameObject());
}

// Tells self's object, then its body's object if that is another one, about the contact with
// other. e holds the contact points and is null for an exit, which leaves the list empty. selfIsA
// says which way the stored normals must point.
void PhysicsWorld::Impl::sendCollision(Collider& self, Collider& other, Phase phase, const Entry* e,
                                       bool selfIsA) {
    GameObject& own = self.gameObject();
    GameObject* bodyObj =
        (self.body_ && &self.body_->gameObject() != &own) ? &self.body_->gameObject() : nullptr;
    // Filling the contact list is wasted work if nobody would receive it.
    if (!hasReceivers(own) && !(bodyObj && hasReceivers(*bodyObj))) return;
    Collision col;
    col.collider_.reset(&other);
    col.rigidbody_.reset(other.body_);
    // The solver has already changed the velocities by the time events go out, so the ones from
    // before the step are used. If self falls at -5 onto a collider without a body, the result is
    // 0 - (-5) = 5 upward.
    const Vector3 vSelf = self.body_ ? self.body_->preStepVelocity_ : Vector3::zero();
    const Vector3 vOther = other.body_ ? other.body_->preStepVelocity_ : Vector3::zero();
    col.relativeVelocity = vOther - vSelf;
    if (e) {
        col.contacts.reserve(e->count);
        for (std::size_t i = e->first; i < e->first + e->count; ++i) {
            const Contact& c = sortedContacts[i];
            ContactPoint p;
            p.point = c.point;
            // Each side sees normals pointing toward itself.
            p.normal = selfIsA ? c.normal : -c.normal;
            p.separation = c.separation;
            p.thisCollider_.reset(&self);
            p.otherCollider_.reset(&other);
            col.contacts.push_back(std::move(p));
        }
    }
    auto deliver = [&](GameObject& go) {
        forEachReceiver(go, [&](Component& comp) {
            switch (phase) {
                case Phase::Enter:
                    comp.OnCollisionEnter(col);
                    break;
                case Phase::Stay:
                    comp.OnCollisionStay(col);
                    break;
                case Phase::Exit:
                    comp.OnCollisionExit(col);
                    break;
            }
        });
    };
    deliver(own);
    if (bodyObj) deliver(*bodyObj);
}

void PhysicsWorld::Impl::sendPair(Collider& a, Collider& b, bool trigger, Phase phase, const Entry* e) {
    if (trigger) {
        sendTrigger(a, b, phase);
        if (a.registered_ && b.registered_) sendTrigger(b, a, phase);
    } else {
        sendCollision(a, b, phase, e, true);
        // A callback in the first direction may have taken either collider out of the world; the
        // second direction is then dropped.
        if (a.registered_ && b.registered_) sendCollision(b, a, phase, e, false);
    }
}

// Compares this step's pairs with the previous step's. Both lists are in key order, so each
// comparison is a single merge walk with an index that only moves forward.
void PhysicsWorld::Impl::reportEvents() {
    collectPairs();
    // Snapshot what touches now before any callback can change the world.
    std::vector<Previous> now;
    now.reserve(entries.size());
    for (const Entry& e : entries)
        now.push_back({e.key, Ref<Collider>(e.a), Ref<Collider>(e.b), e.a->id_, e.b->id_, e.trigger});

    // Both the reference and the id must match, and the collider must still be registered.
    auto alive = [](const Ref<Collider>& r, std::uint64_t id) {
        Collider* c = r.get();
        // A party marked for destruction is gone as far as events go.
        return c && c->registered_ && c->id_ == id && !c->isDestroyed();
    };
    // Exits first: a party that left one contact and entered another ends up "in" the new one.
    std::size_t j = 0;
    for (const Previous& p : previous) {
        while (j < entries.size() && entries[j].key < p.key) ++j;
        // A pair whose trigger state changed does not count as the same: it gets an exit of the
        // old kind here and an enter of the new kind below.
        const bool still = j < entries.size() && entries[j].key == p.key && entries[j].trigger == p.trigger;
        if (still) continue;
        if (alive(p.a, p.idA) && alive(p.b, p.idB))
            sendPair(*p.a.get(), *p.b.get(), p.trigger, Phase::Exit, nullptr);
    }
    // Then enters and stays.
    std::size_t k = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // now was filled from entries in the same order, so one index serves both.
        const Previous& cur = now[i];
        while (k < previous.size() && previous[k].key < cur.key) ++k;
        const bool stay =
            k < previous.size() && previous[k].key == cur.key && previous[k].trigger == cur.trigger;
        if (!alive(cur.a, cur.idA) || !alive(cur.b, cur.idB)) continue;
        sendPair(*cur.a.get(), *cur.b.get(), cur.trigger, stay ? Phase::Stay : Phase::Enter, &entries[i]);
    }
    previous = std::move(now);
}

// Drops the pairs without sending exits. If the collider joins again and touches the same partner,
// that is a new enter. Erasing this way keeps the key order that reportEvents needs.
void PhysicsWorld::Impl::forgetPairsOf(const Collider& c) {
    previous.erase(std::remove_if(previous.begin(), previous.end(),
                                  [&](const Previous& p) { return p.idA == c.id_ || p.idB == c.id_; }),
                   previous.end());
}
}  // namespace engine
