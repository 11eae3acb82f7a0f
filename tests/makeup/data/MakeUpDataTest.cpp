// What the makeup game keeps per customer and per step, and clearing a customer after her photo.
#include "screens/models/MakeUpDataModel.h"

#include <gmock/gmock.h>

#include "engine/LogCapture.h"
#include "makeup/data/ProgressMgr.h"
#include "screens/models/ModelsFixture.h"

namespace velmo {
namespace {

using MakeUp::Data::kAllStep;
using MakeUp::Data::MakeUpDataModel;
using MakeUp::Data::ProgressMgr;

// The tests write through the models and then read back either through the same models or straight
// from the preferences, which shows the exact keys and text. In the paired functions the form with
// an argument stores and the form without one reads.
class MakeUpDataTest : public test::ModelsTest {};

TEST_F(MakeUpDataTest, BeforeAnyVisitTheDefaultsSayNothingIsChosen) {
  EXPECT_EQ(MakeUpDataModel::SaveMakeUpRoleName(), "juese_15");
  EXPECT_EQ(MakeUpDataModel::SaveCurMakeUpRoleLevelCount(), -1);
  // -1 stands for no look, because 0 is already the first look.
  EXPECT_EQ(MakeUpDataModel::GetRoleCurMakeup("juese_15", "SaiHong"), -1);
  EXPECT_EQ(ProgressMgr::Ins().GetMakeUpIndex("juese_15", "SaiHong"), -1);
  EXPECT_TRUE(MakeUpDataModel::GetRoleMakeup("juese_15", "SaiHong").empty());
  EXPECT_EQ(MakeUpDataModel::GetRoleState("juese_15"), 0);
  EXPECT_FALSE(MakeUpDataModel::GetClearRoleSchedule("juese_15"));
  // Scores are shares of these steps, so a step added or removed would shift the percentages.
  EXPECT_EQ(kAllStep.size(), 13u);
}

TEST_F(MakeUpDataTest, ValuesAreStoredUnderTheCustomersKeysInTheirStoredForms) {
  MakeUpDataModel::SaveMakeUpRoleName("juese_16");
  MakeUpDataModel::SaveCurMakeUpRoleLevelCount(2);
  // 258 does not fit in one byte, so a list that kept only the low byte of a card would come back
  // as 1, 2.
  MakeUpDataModel::SetRoleMakeup("juese_16", "KouHong", {1, 258});
  MakeUpDataModel::SetRoleCurMakeup("juese_16", "KouHong", 0);  // 0 is a look
  ProgressMgr::Ins().SetMakeUpIndex("juese_16", "KouHong", 3);
  MakeUpDataModel::SetRoleTask("juese_16", 1);
  MakeUpDataModel::SetRoleSchedule("juese_16", 85);
  MakeUpDataModel::SetRoleState("juese_16", 2);
  MakeUpDataModel::SetClearRoleSchedule("juese_16", true);
  // Takes no customer: its key below carries no name, so the value is shared by all of them.
  MakeUpDataModel::SetRoleGameSchedule(2);

  // The restart comes between writing and reading, so the checks are on what was kept.
  Restart(60);
  // These keys and forms are what existing saves hold, so a changed spelling would lose them. The
  // select index puts the customer first and its own name last, unlike the other keys, and a true
  // flag is stored as 1.
  const std::pair<const char*, const char*> stored[] = {
      {"MakeUpRoleName", "juese_16"},
      {"CurMakeUpRoleLevelCount", "2"},
      {"RoleMakeup_juese_16_KouHong", "AQEAAAACAQAA"},
      {"RoleCurMakeup_juese_16_KouHong", "0"},
      {"juese_16_KouHong_makeupSelectIndex", "3"},
      {"RoleTask_juese_16", "1"},
      {"RoleSchedule_juese_16", "85"},
      {"MakeUpRoleState_juese_16", "2"},
      {"ClearRoleSchedule_juese_16", "1"},
      {"MakeUp_CurUnlockLevelIndex", "2"},
  };
  for (const auto& [key, value] : stored) EXPECT_EQ(prefs().GetString(key), value) << key;
  EXPECT_THAT(MakeUpDataModel::GetRoleMakeup("juese_16", "KouHong"), testing::ElementsAre(1, 258));
  EXPECT_EQ(MakeUpDataModel::GetRoleCurMakeup("juese_16", "KouHong"), 0);
}

TEST_F(MakeUpDataTest, ADamagedCardListIsLoggedAndReadsAsEmpty) {
  const test::LogCapture log;
  prefs().SetString("RoleMakeup_juese_15_SaiHong", "AQEA");  // three bytes: not whole values
  // Damage costs only the list: the caller gets an empty one, as for a customer never visited, and
  // the log names the key.
  EXPECT_TRUE(MakeUpDataModel::GetRoleMakeup("juese_15", "SaiHong").empty());
  EXPECT_TRUE(log.HasError({"Corrupt preference file for RoleMakeup_juese_15_SaiHong"}));
}

TEST_F(MakeUpDataTest, ClearingACustomerForgetsHerLooksButKeepsHerScoreAndState) {
  // All three records are filled for every step, since the two clearing calls below must empty
  // them between them. The other customer gets 1 instead of 2, so a mix-up of the two would show.
  for (const auto& step : kAllStep) {
    MakeUpDataModel::SetRoleMakeup("juese_15", step, {2});
    MakeUpDataModel::SetRoleCurMakeup("juese_15", step, 2);
    ProgressMgr::Ins().SetMakeUpIndex("juese_15", step, 2);
    ProgressMgr::Ins().SetMakeUpIndex("juese_16", step, 1);
  }
  MakeUpDataModel::SetRoleSchedule("juese_15", 70);
  MakeUpDataModel::SetRoleState("juese_15", 2);

  // The photo's clearing, in its order.
  ProgressMgr::Ins().ClearJueseProgress("juese_15");
  // Set between the two clearing calls, so the check at the end also proves that the second one
  // leaves the new task alone.
  MakeUpDataModel::SetRoleTask("juese_15", 2);
  MakeUpDataModel::ClearRoleCardProgress("juese_15");
  MakeUpDataModel::SetClearRoleSchedule("juese_15", true);

  Restart(60);
  for (const auto& step : kAllStep) {
    // The key itself is looked for, because the getters answer -1 or an empty list for a missing
    // key and could not tell a removed value from one overwritten with the default.
    EXPECT_FALSE(prefs().HasKey("juese_15_" + step + "_makeupSelectIndex")) << step;
    EXPECT_FALSE(prefs().HasKey("RoleMakeup_juese_15_" + step)) << step;
    EXPECT_FALSE(prefs().HasKey("RoleCurMakeup_juese_15_" + step)) << step;
    EXPECT_EQ(ProgressMgr::Ins().GetMakeUpIndex("juese_16", step), 1) << step;  // another customer keeps hers
  }
  EXPECT_EQ(MakeUpDataModel::GetRoleSchedule("juese_15"), 70);
  EXPECT_EQ(MakeUpDataModel::GetRoleState("juese_15"), 2);
  EXPECT_EQ(MakeUpDataModel::GetRoleTask("juese_15"), 2);
  EXPECT_TRUE(MakeUpDataModel::GetClearRoleSchedule("juese_15"));
}

}  // namespace
}  // namespace velmo
