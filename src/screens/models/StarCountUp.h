#pragma once

namespace velmo {

// A star reward whose counter runs up to it. The whole reward is stored when it is granted, at construction;
// the star counters hold it back (StarBalance::Shown) and each step shows what the counter gained since the last.
// Finishing, or ending early, shows the rest. Stars earned elsewhere meanwhile are kept, and a quit during the
// count loses nothing.
class StarCountUp {
 public:
  explicit StarCountUp(int amount);
  ~StarCountUp();
  StarCountUp(const StarCountUp&) = delete;
  StarCountUp& operator=(const StarCountUp&) = delete;

  // The counter now stands at `counted` of the amount (0 to the amount, whole stars counted).
  void Step(float counted);
  void Finish();
  int Counted() const { return counted_; }
  int Amount() const { return amount_; }

 private:
  void Show(int upTo);
  int amount_;
  int counted_ = 0;
};

}  // namespace velmo
