#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace velmo {
class Button;
class Text;
class TextField;
}  // namespace velmo

namespace velmo::Logic::Global {

// The identity form: full name and identity card number, sent signed to the identity server. A verified adult
// goes on; a minor can only quit; two failures in a day lock the form until a later day. What the player typed
// goes only into the request.
class CertifictionPanel : public Component {
 public:
  VELMO_COMPONENT("Logic::Global::CertifictionPanel")
  static constexpr int kSlide = 2560;
  static constexpr double kRequestSeconds = 20, kToastSeconds = 2;
  static constexpr const char* kPath = "/anti/identity/check";

  Ref<Node> allWinParent;
  Ref<TextField> nameInput, idInput;
  Ref<Node> loading, firstTip, SecondTip, NonFinishTip, NonAdultTip, CertifictionWindow;
  // The network toast, shown on the form's own canvas.
  Ref<Node> networkTip;
  Ref<Button> btnSubmit, btnClose, btnDetail, btnFirstConfirm, btnSecondConfirm, btnNonFinishConfirm, btnChildQuit;

  void Init();
  void ShowPanel();
  void submit();
  void FirstConfirm();
  void SecondConfirm();
  void NonFinishTipConfirm();
  void ChildQuit();
  void OnClickDetailInfo();
  void Hide();
  void HidePanel();
  // The form has slid away: it goes.
  void HideComplete();
  void SendToVerify(const std::string& name, const std::string& id);

  // The fields in the order the server reads them, and their signature.
  using Fields = std::vector<std::pair<std::string, std::string>>;
  static Fields RequestFields(const std::string& key, const std::string& packageName, const std::string& name,
                              const std::string& id, const std::string& distinctId);
  static std::string CommonMD5(const std::string& text);
  // The package name and signing key of the build's channel; empty on other channels.
  static std::pair<std::string, std::string> ChannelIdentity();

  void Describe(velmo::Fields& f) override;
  bool Busy() const { return requesting_; }

 protected:
  void OnStart() override;

 private:
  Routine Post(std::string url, Fields postData);
  void ShowNetworkTip();
  RoutineHandle request_, toast_;
  bool requesting_ = false;
};

}  // namespace velmo::Logic::Global
