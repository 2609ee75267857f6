#include "ui/toolkit/widgets/ChannelStrip.h"

#include "ui/resources/ResourceDisk.h"
#include "ui/toolkit/style/FontCache.h"
#include "ui/toolkit/style/ImageCache.h"
#include "ui/toolkit/widgets/Button.h"
#include "ui/toolkit/widgets/Fader.h"
#include "ui/toolkit/widgets/TextLabel.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace v32 {
namespace {

// Drags a fader's knob up by a few pixels, as a finger would.
void nudgeFader(Fader& fader) {
    const QPoint knob = fader.knobRect().center();
    QTest::mousePress(&fader, Qt::LeftButton, {}, knob);
    QTest::mouseMove(&fader, knob - QPoint(0, 20));
    QTest::mouseRelease(&fader, Qt::LeftButton, {}, knob - QPoint(0, 20));
}

class ChannelStripTest : public testing::Test {
protected:
    ChannelStripTest() {
        mStrip.setEnterShown(true);
        mStrip.setOffShown(true);
        mStrip.setLevelTextShown(true);
        mStrip.show();
        QObject::connect(&mStrip, &ChannelStrip::actionTaken,
                         [this](ChannelStrip::Action action) { mActions.push_back(action); });
    }

    ResourceDisk mDisk;
    FontCache mFonts{mDisk};
    ImageCache mImages{mDisk};
    ChannelStrip mStrip{mFonts, mImages};
    std::vector<int> mActions;
};

TEST_F(ChannelStripTest, ReportsEachChildWithItsActionCode) {
    struct Case {
        Button* button;
        int action;
    };
    const Case cases[] = {
        {mStrip.enterButton(), ChannelStrip::Enter},
        {mStrip.offButton(), ChannelStrip::Off},
        {mStrip.muteButton(), ChannelStrip::Mute},
        {mStrip.soloButton(), ChannelStrip::Solo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        mActions.clear();
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(mActions, std::vector<int>{c.action});
    }
    EXPECT_EQ(ChannelStrip::Enter, 1);
    EXPECT_EQ(ChannelStrip::FaderMoved, 5);
    mActions.clear();
    nudgeFader(*mStrip.fader());
    EXPECT_EQ(mActions, std::vector<int>{ChannelStrip::FaderMoved});
}

TEST_F(ChannelStripTest, TheToggleButtonsKeepTheStateTheOwnerSets) {
    mStrip.setMuted(true);
    mStrip.setSoloed(true);
    mStrip.setOff(true);
    EXPECT_TRUE(mStrip.muteButton()->isChecked());
    EXPECT_TRUE(mStrip.soloButton()->isChecked());
    EXPECT_TRUE(mStrip.offButton()->isChecked());
    mStrip.setMuted(false);
    EXPECT_FALSE(mStrip.muteButton()->isChecked());
    EXPECT_FALSE(mStrip.enterButton()->isCheckable());
}

TEST_F(ChannelStripTest, TheFaderLevelMovesTheFaderAndWritesTheLevelText) {
    struct Case {
        double decibels;
        const char* text;
    };
    const Case cases[] = {{-10.0, "-10.0dB"}, {-120.0, "-∞"}, {10.0, "10.0dB"}, {0.0, "0.0dB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        mStrip.setFaderLevel(c.decibels);
        EXPECT_DOUBLE_EQ(mStrip.faderLevel(), c.decibels);
        EXPECT_EQ(mStrip.levelLabel()->text(), QString::fromUtf8(c.text));
    }
    EXPECT_TRUE(mActions.empty());
}

TEST_F(ChannelStripTest, TheFaderUsesTheSmallKnobAndTheStripsName) {
    mStrip.setName(QStringLiteral("DCA2"));
    EXPECT_EQ(mStrip.nameLabel()->text(), QStringLiteral("DCA2"));
    EXPECT_EQ(mStrip.fader()->knobImagePath(), QStringLiteral("res/common/img_slider_small.png"));
    EXPECT_TRUE(mStrip.fader()->hasKnobImage());
    QAccessibleInterface* fader = QAccessible::queryAccessibleInterface(mStrip.fader());
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(fader->text(QAccessible::Name), QStringLiteral("DCA2"));
}

TEST_F(ChannelStripTest, OptionalPartsStayHiddenUntilAsked) {
    ChannelStrip plain(mFonts, mImages);
    EXPECT_TRUE(plain.enterButton()->isHidden());
    EXPECT_TRUE(plain.offButton()->isHidden());
    EXPECT_TRUE(plain.levelLabel()->isHidden());
    EXPECT_FALSE(plain.muteButton()->isHidden());
}

} // namespace
} // namespace v32
