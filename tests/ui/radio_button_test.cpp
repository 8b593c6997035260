// Radio button groups: exclusive by parent, change events of every button whose state changed
// after all states are in place (new button first), nested checking, no event for same state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls.h"

namespace tombax::ui {
namespace {

// A panel with three buttons (the first checked) and a second panel with one checked button.
class RadioGroup : public ::testing::Test {
 protected:
  RadioGroup() {
    for (TRadioButton* button : {&a, &b, &c}) button->SetParent(&panel);
    other.SetParent(&other_panel);
    a.LoadChecked(true);
    other.LoadChecked(true);
    for (TRadioButton* button : {&a, &b, &c, &other}) {
      button->OnChange = [this](TControl* sender) { log.push_back(Describe(sender)); };
    }
  }

  // The sender and the states of the whole first group as seen inside the handler.
  std::string Describe(TControl* sender) const {
    std::string states;
    for (const TRadioButton* button : {&a, &b, &c}) states += button->Checked() ? '1' : '0';
    return sender->Name() + ":" + states;
  }

  TPanel panel{"Panel_Druh"};
  TPanel other_panel{"Panel_Aprox"};
  TRadioButton a{"RadioButton_DP"};
  TRadioButton b{"RadioButton_HP"};
  TRadioButton c{"RadioButton_PP"};
  TRadioButton other{"RadioButton_Ceb"};
  std::vector<std::string> log;
};

TEST_F(RadioGroup, CheckingRaisesNewThenOldWithAllStatesInPlace) {
  b.SetChecked(true);
  EXPECT_EQ(log, (std::vector<std::string>{"RadioButton_HP:010", "RadioButton_DP:010"}));
  EXPECT_TRUE(other.Checked());  // another parent is another group
}

TEST_F(RadioGroup, AssigningTheCurrentStateRaisesNothing) {
  a.SetChecked(true);
  b.SetChecked(false);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(a.Checked());
}

TEST_F(RadioGroup, UncheckingLeavesTheGroupEmptyAndRaisesOnlyItsOwnEvent) {
  a.SetChecked(false);
  EXPECT_EQ(log, (std::vector<std::string>{"RadioButton_DP:000"}));
}

TEST_F(RadioGroup, HandlerMayCheckAnotherButtonInTurn) {
  // Like an option handler that forces another option on while its own change is raised.
  b.OnChange = [this](TControl* sender) {
    log.push_back(Describe(sender));
    if (b.Checked()) c.SetChecked(true);
  };
  b.SetChecked(true);
  EXPECT_EQ(log, (std::vector<std::string>{"RadioButton_HP:010", "RadioButton_PP:001",
                                           "RadioButton_HP:001", "RadioButton_DP:001"}));
  EXPECT_FALSE(a.Checked());
  EXPECT_FALSE(b.Checked());
  EXPECT_TRUE(c.Checked());
}

TEST_F(RadioGroup, LoadingIsSilentAndKeepsTheGroupExclusive) {
  c.LoadChecked(true);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(c.Checked());
}

}  // namespace
}  // namespace tombax::ui
