/*
 * Advances a damped spring by one time step with the closed-form solution instead of numerical
 * integration. The first function turns time step, frequency and damping ratio into four
 * coefficients; the second applies them to a position and velocity. The coefficients fit only the
 * inputs they were made from, so a changed frame time needs a new calculation.
 */
#include "common/spring_feel.h"

#include <algorithm>
#include <cmath>

namespace rp {

namespace {
constexpr float kEpsilon = 0.0001f;
}

void SpringFeel::CalcDampedSpringMotionParams(tDampedSpringMotionParams& out, float deltaTime, float angularFrequency,
                                              float dampingRatio) {
  const float t = deltaTime;
  const float w = std::max(angularFrequency, 0.0f);
  const float z = std::max(dampingRatio, 0.0f);

  if (w < kEpsilon) {
    out = tDampedSpringMotionParams{};
    return;
  }

  // In each of the three branches a zero time step gives the coefficients 1, 0, 0, 1, which leaves
  // the spring as it is.
  if (z > 1.0f + kEpsilon) {
    // Over-damped: two real decay rates.
    const float za = -w * z;
    // With w = 4 and z = 1.25 the root is 0.75, so zb = 3, za = -5 and the rates are -8 and -2.
    const float zb = w * std::sqrt(z * z - 1.0f);
    const float z1 = za - zb;
    const float z2 = za + zb;
    const float e1 = std::exp(z1 * t);
    const float e2 = std::exp(z2 * t);
    const float k = 1.0f / (2.0f * zb);
    out.m_posPosCoef = e1 * k * z2 - z2 * e2 * k + e2;
    out.m_posVelCoef = e2 * k - e1 * k;
    out.m_velPosCoef = (z1 * e1 * k - z2 * e2 * k + e2) * z2;
    out.m_velVelCoef = z2 * e2 * k - z1 * e1 * k;
  } else if (z < 1.0f - kEpsilon) {
    // Under-damped: a decaying oscillation.
    const float wz = w * z;
    // The damped frequency: w = 5 and z = 0.6 give a = 4, with decay rate wz = 3.
    const float a = w * std::sqrt(1.0f - z * z);
    const float x = std::exp(-wz * t);
    const float s = std::sin(a * t);
    const float c = std::cos(a * t);
    const float q = x * wz * s / a;
    out.m_posPosCoef = x * c + q;
    out.m_posVelCoef = x * s / a;
    out.m_velPosCoef = -x * s * a - wz * q;
    out.m_velVelCoef = x * c - q;
  } else {
    // Critically damped; also used near a ratio of 1, where the other two forms divide by
    // almost nothing.
    const float x = std::exp(-w * t);
    const float y = w * t * x;
    out.m_posPosCoef = x + y;
    out.m_posVelCoef = t * x;
    out.m_velPosCoef = -w * y;
    out.m_velVelCoef = x - y;
  }
}

void SpringFeel::UpdateDampedSpringMotion(float& pos, float& vel, float equilibriumPos,
                                          const tDampedSpringMotionParams& params) {
  const float d = pos - equilibriumPos;
  // Both old values are saved first, because the new velocity must not be computed from the new
  // position.
  const float v = vel;
  pos = d * params.m_posPosCoef + v * params.m_posVelCoef + equilibriumPos;
  vel = d * params.m_velPosCoef + v * params.m_velVelCoef;
}

}  // namespace rp
