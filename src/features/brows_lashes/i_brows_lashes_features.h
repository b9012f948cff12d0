#pragma once
// What the brow, lash and mascara tools (and the shaving razor) ask of the features they
// work on. Each feature also tells its tool where to work (IGetTrans).
namespace rp {

// One eyebrow: shaved off by the brow razor, then painted anew by the brow brush.
class IEyebrow {
 public:
  virtual ~IEyebrow() = default;
  // Ready to be shaved: the untidy brow goes to the paint surface to be cleared, its hint
  // shows and its trigger arms for the razor.
  virtual void Active() = 0;
  // Ready to be painted: the new brow goes to the paint surface to be brushed in.
  virtual void ActiveBrush() = 0;
  // Shows the brow shaved, for a resumed level.
  virtual void ForceFinish() = 0;
};

// The false lashes of one eye: a strip placed by the tweezers, then brushed in.
class IEyeLash {
 public:
  virtual ~IEyeLash() = default;
  // The tweezers clipped the strip on: the old lashes go, the strip shows faintly.
  virtual void Apply() = 0;
  // The strip is due (true: hint and trigger on) or no longer (false: both off).
  virtual void ActiveSuggest(bool _on) = 0;
  // Ready to be brushed in: the finished lashes go to the paint surface.
  virtual void ActiveBrush() = 0;
};

// The mascara of one eye, laid on the closed lid by the wand.
class IMascara {
 public:
  virtual ~IMascara() = default;
  // World x of the eye.
  virtual float GetPosX() const = 0;
  // The wand is due here: hint and trigger on.
  virtual void Active() = 0;
  // The wand touched the lid: the mascara shows on the closed lid, hint and trigger off.
  virtual void Apply() = 0;
  // Both pictures (open eye and closed lid) fully shown (true) or hidden (false).
  virtual void Open(bool _on) = 0;
  // Shows the picture for open eyes (true) or for closed eyes (false).
  virtual void Active(bool _open) = 0;
};

}  // namespace rp
