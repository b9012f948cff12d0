#pragma once
// IStepDonePanel: what the sequencer needs of the panel that rises between steps. The
// panel fills this in; the stand-in keeps the coin total itself.
namespace rp {

class IStepDonePanel {
 public:
  virtual ~IStepDonePanel() = default;
  // A level starts: load its progress pictures and zero its coin total.
  virtual void LoadDataIcon() = 0;
  // Coins collected in this level's step panels so far.
  virtual int Total_Money_Collect_Turn() const = 0;
};

}  // namespace rp
