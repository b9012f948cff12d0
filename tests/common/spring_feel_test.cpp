#include "common/spring_feel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace rp {
namespace {

using Params = SpringFeel::tDampedSpringMotionParams;

// The solution of x'' + 2 z w x' + w^2 x = 0 after time t, from (x0, v0), written from the
// characteristic roots rather than from the game's branch formulas.
struct State {
  double x, v;
};
State Exact(double x0, double v0, double t, double w, double z) {
  if (std::abs(z - 1.0) < 1e-12) {
    const double e = std::exp(-w * t);
    const double b = v0 + w * x0;
    return {e * (x0 + b * t), e * (b - w * (x0 + b * t))};
  }
  using C = std::complex<double>;
  const C root = std::sqrt(C(z * z - 1.0, 0.0)) * w;
  const C r1 = -z * w - root, r2 = -z * w + root;
  const C c2 = (v0 - r1 * x0) / (r2 - r1);
  const C c1 = x0 - c2;
  const C e1 = std::exp(r1 * t), e2 = std::exp(r2 * t);
  return {(c1 * e1 + c2 * e2).real(), (c1 * r1 * e1 + c2 * r2 * e2).real()};
}

Params Calc(float t, float w, float z) {
  Params p;
  SpringFeel::CalcDampedSpringMotionParams(p, t, w, z);
  return p;
}

// vel-pos grows with the square of the frequency, so its tolerance does too.
void ExpectNear(const Params& a, const Params& b, float tol, float velPosTol) {
  EXPECT_NEAR(a.m_posPosCoef, b.m_posPosCoef, tol);
  EXPECT_NEAR(a.m_posVelCoef, b.m_posVelCoef, tol);
  EXPECT_NEAR(a.m_velPosCoef, b.m_velPosCoef, velPosTol);
  EXPECT_NEAR(a.m_velVelCoef, b.m_velVelCoef, tol);
}

TEST(SpringFeel, CoefficientsMatchTheExactMotion) {
  struct Case {
    float t, w, z;
  };
  for (Case c : {Case{1 / 60.f, 15, 0.5f}, Case{0.1f, 15, 0.5f}, Case{1 / 60.f, 15, 1.5f}, Case{0.25f, 8, 3.0f},
                 Case{1 / 60.f, 15, 1.0f}, Case{0.5f, 4, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << "t=" << c.t << " w=" << c.w << " z=" << c.z);
    const State fromPos = Exact(1, 0, c.t, c.w, c.z);
    const State fromVel = Exact(0, 1, c.t, c.w, c.z);
    const Params expected{float(fromPos.x), float(fromVel.x), float(fromPos.v), float(fromVel.v)};
    ExpectNear(Calc(c.t, c.w, c.z), expected, 1e-5f, 1e-5f * c.w * c.w);
  }
}

TEST(SpringFeel, RatiosNearOneUseTheCriticalForm) {
  // The critical form does not depend on the ratio, so every ratio routed to it gives the
  // very coefficients of a ratio of exactly 1.
  const Params critical = Calc(1 / 60.f, 15, 1.0f);
  for (float z : {1.00005f, 0.99995f}) {
    const Params p = Calc(1 / 60.f, 15, z);
    EXPECT_EQ(p.m_posPosCoef, critical.m_posPosCoef) << z;
    EXPECT_EQ(p.m_posVelCoef, critical.m_posVelCoef) << z;
    EXPECT_EQ(p.m_velPosCoef, critical.m_velPosCoef) << z;
    EXPECT_EQ(p.m_velVelCoef, critical.m_velVelCoef) << z;
  }
  for (float z : {1.5f, 0.5f}) EXPECT_NE(Calc(1 / 60.f, 15, z).m_posPosCoef, critical.m_posPosCoef) << z;
}

TEST(SpringFeel, NoFrequencyMeansNoMotion) {
  for (float w : {0.0f, -3.0f, 0.00005f}) {
    const Params p = Calc(0.1f, w, 0.5f);
    EXPECT_EQ(p.m_posPosCoef, 1);
    EXPECT_EQ(p.m_posVelCoef, 0);
    EXPECT_EQ(p.m_velPosCoef, 0);
    EXPECT_EQ(p.m_velVelCoef, 1);
  }
  // A negative ratio counts as no damping at all.
  ExpectNear(Calc(0.1f, 15, -1.0f), Calc(0.1f, 15, 0.0f), 0, 0);
}

TEST(SpringFeel, TwoHalfStepsEqualOneFullStep) {
  for (float z : {0.5f, 1.0f, 2.0f}) {
    SCOPED_TRACE(z);
    float posFull = 0.03f, velFull = -0.2f, posHalf = posFull, velHalf = velFull;
    SpringFeel::UpdateDampedSpringMotion(posFull, velFull, 0.01f, Calc(0.1f, 15, z));
    const Params half = Calc(0.05f, 15, z);
    SpringFeel::UpdateDampedSpringMotion(posHalf, velHalf, 0.01f, half);
    SpringFeel::UpdateDampedSpringMotion(posHalf, velHalf, 0.01f, half);
    EXPECT_NEAR(posHalf, posFull, 1e-6f);
    EXPECT_NEAR(velHalf, velFull, 1e-5f);
  }
}

}  // namespace
}  // namespace rp
