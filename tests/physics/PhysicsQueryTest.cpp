// Queries, contact and trigger reports, and body flags on a small scene built in code.
#include <gtest/gtest.h>

#include "engine/core/ContentLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "host/BoxCollider.h"
#include "host/Collider.h"
#include "host/RigidBody.h"
#include "host/SphereCollider.h"
#include "support/TestEngine.h"

namespace Baizora::test {
namespace {

// Keeps the name of the other object for each enter report its owner receives, in order of
// arrival. Repeats are kept, so comparing a whole vector checks the number of reports as well as
// their source.
class Counter : public Component {
public:
    std::vector<std::string> contacts, triggers;

protected:
    void onCollisionEnter(const Collision& c) override { contacts.push_back(c.other->name()); }
    void onTriggerEnter(const Collision& c) override { triggers.push_back(c.other->name()); }
};

// A fresh engine for each test. The engine keeps the objects alive, so a test may drop the
// returned Ref and still find the object by a query.
struct Scene {
    TestEngine t;
    // The radius stays at the collider's default, which the distances below take as 0.5. Without a
    // body the object has a collider only and does not move by itself.
    Ref<GameObject> sphere(const std::string& name, glm::vec3 at, int layer = 0, bool body = false) {
        auto o = t->createObject(name);
        o->setLayer(layer);
        o->transform().setPosition(at);
        if (body) o->addComponent<RigidBody>();
        o->addComponent<SphereCollider>();
        return o;
    }
    Ref<GameObject> box(const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger = false) {
        auto o = t->createObject(name);
        o->transform().setPosition(at);
        auto c = o->addComponent<BoxCollider>();
        c->setEnabled(false);  // shape values first, then the collider joins the world
        c->size = size;
        c->isTrigger = trigger;
        c->setEnabled(true);
        return o;
    }
};

TEST(PhysicsQueries, SphereCastSkipsWhatItStartsInAndListsHitsNearestFirst) {
    Scene s;
    s.sphere("Self", {0, 0, 0});
    s.sphere("Far", {0, 0, 10}, 1);
    s.sphere("Near", {0, 0, 5}, 2);
    s.box("Trigger", {0, 0, 3}, {2, 2, 1}, true);
    Physics& p = s.t->physics();

    // The sweep starts at the centre of Self, so it overlaps that sphere from the outset; Trigger
    // at z = 3 lies before Near at z = 5.
    auto hit = p.sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Near");  // neither itself nor the trigger
    // Centre travels until the spheres touch: 5 - 0.5 - 0.5.
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    // The point lies on the surface of Near, 5 - 0.5, and the normal faces back against the sweep.
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-2f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

    // The direction has length 2 here: it need not be a unit vector for both spheres to be found
    // in order.
    auto all = p.sphereCastAll({0, 0, 0}, 0.5f, {0, 0, 2}, 100.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object->name(), "Near");
    EXPECT_EQ(all[1].object->name(), "Far");
    // Masks: only layer 1.
    auto masked = p.sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100.0f, layerBit(1));
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked->object->name(), "Far");
    // Near is touched only after 4 units of travel, so a limit of 3 finds nothing.
    EXPECT_FALSE(p.sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 3.0f));  // too short to reach

    // Leaving out layer 0 lets the ray pass through Self, which it would otherwise meet first. It
    // then runs from z = -5 to the near side of Near at 4.5, which is 9.5 units.
    auto ray = p.raycast({0, 0, -5}, {0, 0, 1}, 100.0f, ~layerBit(0));
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->object->name(), "Near");
    EXPECT_NEAR(ray->distance, 9.5f, 1e-3f);

    // Two spheres of radius 0.5 overlap when their centres are less than 1 apart: 0.9 here. The
    // next query is 2.5 from both Near and Far, and the last lies inside Trigger but 2 from Near.
    EXPECT_EQ(p.overlapSphere({0, 0, 5.9f}, 0.5f).size(), 1u);
    EXPECT_TRUE(p.overlapSphere({0, 0, 7.5f}, 0.5f).empty());
    EXPECT_TRUE(p.overlapSphere({0, 0, 3}, 0.4f).empty());  // triggers are not found
}

TEST(PhysicsQueries, DisabledColliderIsInvisibleAndComesBack) {
    Scene s;
    auto o = s.sphere("Ball1", {0, 0, 5});
    o->getComponent<SphereCollider>()->setEnabled(false);
    EXPECT_FALSE(s.t->physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
    o->getComponent<SphereCollider>()->setEnabled(true);
    EXPECT_TRUE(s.t->physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
    s.t->destroy(*o);
    s.t.frames(1);
    EXPECT_FALSE(s.t->physics().raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
    // A ray would also miss an entry that was left behind disabled, so the count shows that the
    // destroyed object's entry is really gone.
    EXPECT_EQ(s.t->physicsWorld().entryCount(), 0u);
}

TEST(PhysicsContacts, ContactIsReportedOnceToBothAndEveryTriggerEntryIsReported) {
    Scene s;
    auto mover = s.sphere("Ball1", {0, 0, 0}, 0, true);
    // Without gravity the ball stays on the z axis, where both boxes are centred.
    mover->getComponent<RigidBody>()->setUseGravity(false);
    auto wall = s.box("Wall", {0, 0, 3}, {4, 4, 1});
    auto pocket = s.box("Pocket", {0, 0, -3}, {4, 4, 1}, true);
    auto moverLog = mover->addComponent<Counter>();
    auto wallLog = wall->addComponent<Counter>();
    auto pocketLog = pocket->addComponent<Counter>();
    auto* rb = mover->getComponent<RigidBody>().get();

    rb->setVelocity({0, 0, 2});  // into the wall, where it stays pressed for a while
    s.t.frames(60);
    // Pushes towards the wall a second time; a report for each step or each push would add further
    // "Wall" entries.
    rb->setVelocity({0, 0, 0.5f});
    s.t.frames(60);
    EXPECT_EQ(moverLog->contacts, std::vector<std::string>{"Wall"});
    EXPECT_EQ(wallLog->contacts, std::vector<std::string>{"Ball1"});

    for (int pass = 0; pass < 2; ++pass) {  // through the trigger, out, and in again
        // Puts the ball back outside the trigger, so that the second pass is a new entry. At 3
        // units a second, 90 frames take it from z = -1 to about -5.5, out on the far side.
        mover->transform().setPosition({0, 0, -1});
        rb->setVelocity({0, 0, -3});
        s.t.frames(90);
    }
    EXPECT_EQ(pocketLog->triggers, (std::vector<std::string>{"Ball1", "Ball1"}));
    EXPECT_EQ(moverLog->triggers, (std::vector<std::string>{"Pocket", "Pocket"}));
    EXPECT_TRUE(moverLog->contacts.size() == 1u);  // a trigger is no contact
}

// A trigger on a child of a moving body goes with it: the body's step moves the child too, and the
// trigger's entry must follow it there although nothing else in the scene moved.
TEST(PhysicsContacts, ATriggerOnAMovingBodysChildGoesWithIt) {
    Scene s;
    auto mover = s.sphere("Ball1", {0, 0, 0}, 0, true);
    auto* rb = mover->getComponent<RigidBody>().get();
    rb->setUseGravity(false);
    auto child = s.t->createObject("Reach");
    child->transform().setParent(&mover->transform(), false);
    auto reach = child->addComponent<SphereCollider>();
    // Switched off while its values are set, as in box(), so that it joins the world already a
    // trigger of radius 2.
    reach->setEnabled(false);
    reach->radius = 2.0f;
    reach->isTrigger = true;
    reach->setEnabled(true);
    auto target = s.sphere("Target", {0, 0, 6}, 0, true);
    target->getComponent<RigidBody>()->setUseGravity(false);
    auto targetLog = target->addComponent<Counter>();

    rb->setVelocity({0, 0, 10});
    // At 10 units a second, 25 frames cover about 4.2 units: beyond the 3.5 the trigger needs (6 -
    // 2 - 0.5) and short of the 5 at which the balls would touch.
    s.t.frames(25);  // the trigger's reach meets the target after 3.5 units, the ball after 5
    ASSERT_FALSE(targetLog->triggers.empty());
    // The report names the child that carries the trigger, not the moving parent.
    EXPECT_EQ(targetLog->triggers.front(), "Reach");
    EXPECT_TRUE(targetLog->contacts.empty());
}

TEST(PhysicsBodies, KinematicBodyHoldsStillAndGravityAndFreezesApply) {
    Scene s;
    auto o = s.sphere("Ball1", {0, 5, 0}, 0, true);
    auto* rb = o->getComponent<RigidBody>().get();
    s.t.frames(30);  // half a second of free fall: v = g t
    // About 85.9 units a second downwards. The tolerance, about 3.4, is a little more than the 2.9
    // that gravity adds in one frame.
    EXPECT_NEAR(rb->velocity().y, -171.7f * 0.5f, 171.7f * 0.02f);

    rb->setKinematic(true);
    // The ball is falling fast at this point, so an unchanged position and a zero velocity show
    // that the switch stops it at once.
    const glm::vec3 held = o->transform().position();
    s.t.frames(30);
    EXPECT_EQ(o->transform().position(), held);
    EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));

    rb->setKinematic(false);  // dynamic again: mass and gravity come back
    rb->setConstraints(RigidBody::FREEZE_POSITION_X);
    // The frozen x axis swallows the 5, while the 3 along z becomes a velocity of 3, as for a mass
    // of 1. Twelve frames of gravity give roughly -34 in y, so the bound of -10 only shows that
    // the fall has resumed.
    rb->addImpulse({5, 0, 3});
    s.t.frames(12);
    EXPECT_NEAR(o->transform().position().x, held.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().z, 3.0f, 1e-3f);
    EXPECT_LT(rb->velocity().y, -10.0f);

    rb->setUseGravity(false);
    // Turning gravity off does not take away speed already gained, so the fall is cleared before
    // checking that none builds up.
    rb->setVelocity({0, 0, 0});
    s.t.frames(12);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-4f);
}

TEST(PhysicsContent, OutOfRangeShapeAndBodyValuesFailTheLoad) {
    // Each pair is a component's JSON and the end of the message it must give. Point indices count
    // from 0, so the fourth point is points[3]; 1e39 is a valid number but exceeds the largest
    // float, about 3.4e38.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "SphereCollider", "radius": -0.5})",
         "SphereCollider.radius: -0.5 is out of range (above 0)"},
        {R"({"type": "BoxCollider", "size": [1, 0, 1]})", "BoxCollider.size: 0 is out of range (above 0)"},
        {R"({"type": "RigidBody", "mass": -1})", "RigidBody.mass: -1 is out of range (above 0)"},
        {R"({"type": "ConvexCollider", "points": [[0, 0, 0], [1, 0, 0], [0, 1, 0]]})",
         "ConvexCollider.points: expected an array of 4 to 64 points, found 3 points"},
        {R"({"type": "ConvexCollider", "points": [[0, 0, 0], [1, 0, 0], [0, 1, 0], [0, 0]]})",
         "ConvexCollider.points[3]: expected an array of 3 numbers, found 2 numbers"},
        {R"({"type": "ConvexCollider", "points": [[0, 0, 0], [1, 0, 0], [0, 1, 0], [0, 0, 1e39]]})",
         "ConvexCollider.points[3]: 1e+39 is out of range (beyond a float)"},
        {R"({"type": "BoxCollider", "material": "ice"})",
         "BoxCollider.material: \"ice\" is not one of default, ball, cloth, cushion, opening, liner, facing"},
    };
    for (auto& [component, message] : cases) {
        // A new engine for each case, so an error left by an earlier one cannot satisfy the check.
        TestEngine t;
        t.dir.write("content/templates/Pocket.json",
                    std::string(R"({"name": "Pocket", "components": [)") + component + "]}");
        EXPECT_FALSE(t->instantiate("Pocket"));
        ASSERT_TRUE(t->contentError());
        // The whole text is compared: the file relative to the content folder, the object's name,
        // then the component and field at fault.
        EXPECT_EQ(t->contentError()->message(), std::string("templates/Pocket.json: Pocket: ") + message);
    }
}

}  // namespace
}  // namespace Baizora::test
