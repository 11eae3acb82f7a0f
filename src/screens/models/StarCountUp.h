#pragma once

namespace velmo {

// Pays a star reward while a counter runs up to it. Each step adds to the balance what the counter gained since
// the last step, so stars earned elsewhere in the meantime are kept; finishing, or ending early, pays what is
// left. The reward is paid once, whole.
class StarCountUp {
 public:
  explicit StarCountUp(int amount) : amount_(amount > 0 ? amount : 0) {}
  ~StarCountUp();
  StarCountUp(const StarCountUp&) = delete;
  StarCountUp& operator=(const StarCountUp&) = delete;

  // The counter now stands at `counted` of the amount (0 to the amount, whole stars counted).
  void Step(float counted);
  void Finish();
  int Paid() const { return paid_; }
  int Amount() const { return amount_; }

 private:
  void Pay(int upTo);
  int amount_;
  int paid_ = 0;
};

}  // namespace velmo
