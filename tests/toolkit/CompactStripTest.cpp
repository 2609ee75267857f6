#include "ui/toolkit/widgets/CompactStrip.h"

#include "ui/resources/ResourceDisk.h"
#include "ui/toolkit/style/FontCache.h"
#include "ui/toolkit/style/ImageCache.h"
#include "ui/toolkit/widgets/Button.h"
#include "ui/toolkit/widgets/Fader.h"
#include "ui/toolkit/widgets/FlatButton.h"
#include "ui/toolkit/widgets/TextLabel.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace v32 {
namespace {

class CompactStripTest : public testing::Test {
protected:
    CompactStripTest() {
        mStrip.setExtraButtons(QStringLiteral("POS"), QStringLiteral("PRE"));
        mStrip.show();
        QObject::connect(&mStrip, &CompactStrip::actionTaken,
                         [this](CompactStrip::Action action) { mActions.push_back(action); });
    }

    ResourceDisk mDisk;
    FontCache mFonts{mDisk};
    ImageCache mImages{mDisk};
    CompactStrip mStrip{mFonts, mImages};
    std::vector<int> mActions;
};

TEST_F(CompactStripTest, ReportsEachChildWithItsActionCode) {
    struct Case {
        StyledWidget* child;
        int action;
    };
    const Case cases[] = {
        {mStrip.nameButton(), 1},       {mStrip.muteButton(), 2},        {mStrip.soloButton(), 3},
        {mStrip.firstExtraButton(), 6}, {mStrip.secondExtraButton(), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        mActions.clear();
        QTest::mouseClick(c.child, Qt::LeftButton);
        EXPECT_EQ(mActions, std::vector<int>{c.action});
    }
}

TEST_F(CompactStripTest, TheFaderReportsAClickAndEachMove) {
    Fader& fader = *mStrip.fader();
    const QPoint knob = fader.knobRect().center();
    QTest::mouseClick(&fader, Qt::LeftButton, {}, knob);
    EXPECT_EQ(mActions, std::vector<int>{CompactStrip::FaderClicked});

    mActions.clear();
    QTest::mousePress(&fader, Qt::LeftButton, {}, knob);
    QTest::mouseMove(&fader, knob - QPoint(0, 10));
    QTest::mouseMove(&fader, knob - QPoint(0, 20));
    EXPECT_EQ(mActions, (std::vector<int>{CompactStrip::FaderMoved, CompactStrip::FaderMoved}));
    EXPECT_EQ(mStrip.levelLabel()->text().endsWith(QStringLiteral("dB")), false);
    QTest::mouseRelease(&fader, Qt::LeftButton, {}, knob - QPoint(0, 20));
}

TEST_F(CompactStripTest, TheLevelIsShownWithoutItsUnit) {
    mStrip.setFaderLevel(-7.1);
    EXPECT_EQ(mStrip.levelLabel()->text(), QStringLiteral("-7.1"));
    mStrip.setFaderLevel(-120.0);
    EXPECT_EQ(mStrip.levelLabel()->text(), QStringLiteral("-∞"));
}

TEST_F(CompactStripTest, EmptyCaptionsHideTheExtraButtons) {
    EXPECT_FALSE(mStrip.firstExtraButton()->isHidden());
    mStrip.setExtraButtons(QString(), QString());
    EXPECT_TRUE(mStrip.firstExtraButton()->isHidden());
    EXPECT_TRUE(mStrip.secondExtraButton()->isHidden());
    EXPECT_TRUE(mStrip.firstExtraButton()->parentWidget()->isHidden());
}

} // namespace
} // namespace v32
