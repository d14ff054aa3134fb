// Alerts: their stages (beeps, shown or not, default button), the hook, the parameter texts
// and the icons of the stop, note and caution alerts.
#include "DialogFixture.h"

#include <set>

using namespace toolboxtest;
using toolbox::testing::ModalDialogInfo;

namespace {

// Fixture for alerts: each test adds ALRT resources to fFile and installs a hook that stands in
// for the user.
class AlertTest : public DialogTest {
protected:
    void AddAlert(SInt16 id, UInt16 stages)
    {
        // Passes the alert bounds, the item list 4008 and the stages word, in which each nibble is
        // one stage and stage 1 is the low nibble.
        fFile.Add("ALRT", id, AlertRecordBytes({100, 100, 220, 480}, 4008, stages));
    }
    // Answers every alert by posting a key; records what the hook saw.
    void AnswerWithKey(UInt16 keyCode, UInt8 charCode)
    {
        // The key codes are captured by copy because the hook runs later, inside Alert; it records
        // the info, item 3's text and the window image before posting the key.
        toolbox::testing::SetModalDialogHook([=, this](const ModalDialogInfo& info) {
            fSeen.push_back(info);
            fMessage = toolbox::testing::DialogItemDisplayText(info.dialog, 3).toStdString();
            fImage = toolbox::testing::WindowImage(info.window);
            toolbox::testing::PostKey(keyCode, charCode, 0);
            // Returning item 0 leaves the choice to the posted key, so Return picks the default
            // button and Escape the other one.
            return DialogItemIndex(0);
        });
    }
    std::vector<ModalDialogInfo> fSeen;
    std::string fMessage;
    QImage fImage;
};

TEST_F(AlertTest, HookAnswersTheAlertAndSeesItsText)
{
    AddAlert(4008, 0x5555);
    ParamText(PStr("The disk is full."), nullptr, nullptr, nullptr);
    toolbox::testing::SetModalDialogHook([this](const ModalDialogInfo& info) {
        fSeen.push_back(info);
        fMessage = toolbox::testing::DialogItemDisplayText(info.dialog, 3).toStdString();
        return DialogItemIndex(kCancel);
    });
    EXPECT_EQ(Alert(4008, nullptr), kCancel);
    ASSERT_EQ(fSeen.size(), 1u);
    EXPECT_TRUE(fSeen[0].isAlert);
    EXPECT_EQ(fSeen[0].resourceID, 4008);
    EXPECT_EQ(fMessage, "The disk is full.");
    // The alert is gone afterwards.
    EXPECT_FALSE(IsValidDialog(fSeen[0].dialog));
    // Resets the parameter text set at the start of this test.
    ParamText(PStr(""), nullptr, nullptr, nullptr);
}

TEST_F(AlertTest, StagesChooseTheDefaultButtonAndWhetherTheAlertShows)
{
    // Stage 1: OK is the default; stage 2: Cancel is; stage 3: not shown; stage 4: OK again.
    AddAlert(4010, 0x4 << 12 | 0x0 << 8 | 0xC << 4 | 0x4);
    AnswerWithKey(kVK_Return, kReturnCharCode);
    EXPECT_EQ(Alert(4010, nullptr), kOK);
    EXPECT_EQ(GetAlertStage(), 0);
    EXPECT_EQ(Alert(4010, nullptr), kCancel);
    EXPECT_EQ(GetAlertStage(), 1);
    // A hidden stage returns -1 without showing anything.
    EXPECT_EQ(Alert(4010, nullptr), -1);
    EXPECT_EQ(Alert(4010, nullptr), kOK);
    EXPECT_EQ(Alert(4010, nullptr), kOK);   // the last stage repeats
    EXPECT_EQ(GetAlertStage(), 3);
    EXPECT_EQ(fSeen.size(), 4u);            // the hidden stage never reached the hook
    // ResetAlertStage starts the same alert over at stage 1, reported as stage 0.
    ResetAlertStage();
    EXPECT_EQ(Alert(4010, nullptr), kOK);
    EXPECT_EQ(GetAlertStage(), 0);
}

TEST_F(AlertTest, AnotherAlertStartsAtTheFirstStage)
{
    AddAlert(4010, 0x4444);
    AddAlert(4011, 0x4444);
    AnswerWithKey(kVK_Return, kReturnCharCode);
    Alert(4010, nullptr);
    Alert(4010, nullptr);
    EXPECT_EQ(GetAlertStage(), 1);
    // Switching to another alert ID restarts the count at the first stage.
    Alert(4011, nullptr);
    EXPECT_EQ(GetAlertStage(), 0);
}

TEST_F(AlertTest, EscapePressesTheOtherButton)
{
    AddAlert(4012, 0x4444);
    AnswerWithKey(kVK_Escape, kEscapeCharCode);
    EXPECT_EQ(Alert(4012, nullptr), kCancel);
}

TEST_F(AlertTest, MissingAlertOrItemsGiveMinusOne)
{
    // 4013 names item list 6000, which is absent, and the four bytes of 4014 are too short to be
    // an alert record; 4099 does not exist at all.
    fFile.Add("ALRT", 4013, AlertRecordBytes({100, 100, 220, 480}, 6000, 0x4444));
    fFile.Add("ALRT", 4014, Bytes{0, 1, 0, 2});
    EXPECT_EQ(Alert(4099, nullptr), -1);
    EXPECT_EQ(Alert(4013, nullptr), -1);
    EXPECT_EQ(Alert(4014, nullptr), -1);
}

TEST_F(AlertTest, StopNoteAndCautionAlertsShowTheirIcons)
{
    AddAlert(4015, 0x4444);
    AnswerWithKey(kVK_Return, kReturnCharCode);
    // Counts the distinct colours in the 32-by-32 square at (20, 10) of the last window image.
    auto iconColours = [this] {
        std::set<QRgb> colours;
        for (int y = 10; y < 42; ++y)
            for (int x = 20; x < 52; ++x)
                colours.insert(fImage.pixel(x, y));
        return colours.size();
    };
    Alert(4015, nullptr);
    // A plain Alert draws no icon there, so the square has a single colour.
    EXPECT_EQ(iconColours(), 1u);
    QImage previous;
    for (auto show : {StopAlert, NoteAlert, CautionAlert}) {
        // Each kind starts again at stage 1 and must draw an icon different from the one before
        // it.
        ResetAlertStage();
        EXPECT_EQ(show(4015, nullptr), kOK);
        EXPECT_GT(iconColours(), 1u);
        EXPECT_NE(fImage, previous);
        previous = fImage;
    }
}

} // namespace
