#pragma once
// A closed-form damped spring: coefficients computed once per time step turn the current
// displacement and velocity into the next ones exactly, so the motion is the same at any
// frame rate and never blows up on a long frame.
namespace rp {

class SpringFeel {
 public:
  // The four coefficients of one step, valid for one time step, frequency and damping ratio.
  struct tDampedSpringMotionParams {
    float m_posPosCoef = 1;
    float m_posVelCoef = 0;
    float m_velPosCoef = 0;
    float m_velVelCoef = 1;
  };

  // Fills `out` for a step of `deltaTime` seconds with angular frequency `angularFrequency`
  // (radians per second) and `dampingRatio`; negative inputs count as 0.
  static void CalcDampedSpringMotionParams(tDampedSpringMotionParams& out, float deltaTime, float angularFrequency,
                                           float dampingRatio);
  // Advances `pos` and `vel` one step towards `equilibriumPos` with coefficients from above.
  static void UpdateDampedSpringMotion(float& pos, float& vel, float equilibriumPos,
                                       const tDampedSpringMotionParams& params);
};

}  // namespace rp
