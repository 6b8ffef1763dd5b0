/*
 * Turns each new contact between two solid fixtures into a ContactEvent with the mean contact
 * point, the normal and both bodies' velocities there, for PhysicsWorld to deliver later.
 */
#include "platform/physics/ContactGatherer.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include "platform/physics/Box2dConvert.h"
#include "platform/physics/Collider.h"

namespace eng {

void ContactGatherer::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    Collider* a = colliderOf(fa);
    Collider* b = colliderOf(fb);
    if (!a || !b) return;

    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int n = contact->GetManifold()->pointCount;
    // Body A's position serves when the manifold has no points; with two, at x 1 and 3, the mean
    // is 2.
    b2Vec2 point = fa->GetBody()->GetPosition();
    if (n > 0) {
        point.SetZero();
        for (int i = 0; i < n; ++i)
            point += wm.points[i];
        point *= 1.f / static_cast<float>(n);
    }
    ContactEvent e;
    e.a = a;
    e.b = b;
    e.point = toVec2(point);
    e.normal = toVec2(wm.normal);
    // Includes the body's spin, so it can differ from the velocity of its centre.
    e.velocityA = toVec2(fa->GetBody()->GetLinearVelocityFromWorldPoint(point));
    e.velocityB = toVec2(fb->GetBody()->GetLinearVelocityFromWorldPoint(point));
    begins_.push_back(std::move(e));
}

} // namespace eng
