#include "ui/toolkit/widgets/BriefStrip.h"

#include "ui/resources/ResourceDisk.h"
#include "ui/toolkit/graphs/EqCompactGraph.h"
#include "ui/toolkit/style/FontCache.h"
#include "ui/toolkit/style/ImageCache.h"
#include "ui/toolkit/widgets/Button.h"
#include "ui/toolkit/widgets/Fader.h"
#include "ui/toolkit/widgets/FlatButton.h"
#include "ui/toolkit/widgets/MeterBar.h"
#include "ui/toolkit/widgets/MeterLevel.h"
#include "ui/toolkit/widgets/PanSlider.h"
#include "ui/toolkit/widgets/ScaleMeter.h"
#include "ui/toolkit/widgets/TextLabel.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace v32 {
namespace {

class BriefStripTest : public testing::Test {
protected:
    BriefStripTest() {
        mStrip.show();
        QObject::connect(&mStrip, &BriefStrip::actionTaken,
                         [this](BriefStrip::Action action) { mActions.push_back(action); });
    }

    ResourceDisk mDisk;
    FontCache mFonts{mDisk};
    ImageCache mImages{mDisk};
    BriefStrip mStrip{mFonts, mImages};
    std::vector<int> mActions;
};

TEST_F(BriefStripTest, ReportsEachChildWithItsActionCode) {
    struct Case {
        Button* button;
        int action;
    };
    const Case cases[] = {
        {mStrip.nameButton(), 1},
        {mStrip.muteButton(), 2},
        {mStrip.soloButton(), 3},
        {mStrip.phantomButton(), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        mActions.clear();
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(mActions, std::vector<int>{c.action});
    }

    mActions.clear();
    Fader& fader = *mStrip.fader();
    const QPoint knob = fader.knobRect().center();
    QTest::mousePress(&fader, Qt::LeftButton, {}, knob);
    QTest::mouseMove(&fader, knob - QPoint(0, 10));
    QTest::mouseRelease(&fader, Qt::LeftButton, {}, knob - QPoint(0, 10));
    EXPECT_EQ(mActions, std::vector<int>{BriefStrip::FaderMoved});

    mActions.clear();
    PanSlider& pan = *mStrip.panSlider();
    QTest::mousePress(&pan, Qt::LeftButton, {}, QPoint(pan.width() - 1, pan.height() / 2));
    QTest::mouseRelease(&pan, Qt::LeftButton, {}, QPoint(pan.width() - 1, pan.height() / 2));
    EXPECT_EQ(mActions, std::vector<int>{BriefStrip::PanMoved});
}

TEST_F(BriefStripTest, TheLampsShowTheirStateButTakeNoTouch) {
    mStrip.setGateOn(true);
    EXPECT_TRUE(mStrip.gateLamp()->isChecked());
    EXPECT_FALSE(mStrip.compressorLamp()->isChecked());
    QTest::mouseClick(mStrip.compressorLamp(), Qt::LeftButton);
    EXPECT_FALSE(mStrip.compressorLamp()->isChecked());
    EXPECT_TRUE(mActions.empty());
    mStrip.setCompressorCaption(QStringLiteral("COMP"));
    EXPECT_EQ(mStrip.compressorLamp()->text(), QStringLiteral("COMP"));
}

TEST_F(BriefStripTest, SettersWriteTheGainAndLevelTexts) {
    EXPECT_EQ(mStrip.gainLabel()->text(), QStringLiteral("GAIN\n-119.9dB"));
    mStrip.setGain(12.34);
    EXPECT_EQ(mStrip.gainLabel()->text(), QStringLiteral("GAIN\n12.3dB"));
    mStrip.setGain(0.0);
    EXPECT_EQ(mStrip.gainLabel()->text(), QStringLiteral("GAIN\n0.0dB"));
    mStrip.setFaderLevel(-3.3);
    EXPECT_EQ(mStrip.levelLabel()->text(), QStringLiteral("-3.3dB"));
    mStrip.setMuted(true);
    mStrip.setPhantom(true);
    EXPECT_TRUE(mStrip.muteButton()->isChecked());
    EXPECT_TRUE(mStrip.phantomButton()->isChecked());
    mStrip.setPan(-50);
    EXPECT_EQ(mStrip.panSlider()->value(), -50);
    EXPECT_TRUE(mActions.empty());
}

TEST_F(BriefStripTest, MetersFallAtTheStripRateAndSilenceAtOnce) {
    mStrip.setMeterLevels(14, 0);
    EXPECT_EQ(mStrip.leftMeter()->bar()->value(), 1000);
    EXPECT_EQ(mStrip.rightMeter()->bar()->value(), 583);
    mStrip.setMeterLevels(-40, kMeterSilence);
    EXPECT_EQ(mStrip.leftMeter()->bar()->value(), 900);
    EXPECT_EQ(mStrip.rightMeter()->bar()->value(), 0);

    mStrip.setMetersShown(false);
    EXPECT_TRUE(mStrip.leftMeter()->isHidden());
    EXPECT_TRUE(mStrip.rightMeter()->isHidden());
}

TEST_F(BriefStripTest, ReturnsAndBusesHideTheInputControls) {
    mStrip.setInputControlsShown(false);
    EXPECT_TRUE(mStrip.gainLabel()->isHidden());
    EXPECT_TRUE(mStrip.phantomButton()->isHidden());
    EXPECT_TRUE(mStrip.panSlider()->isHidden());
    EXPECT_TRUE(mStrip.gateLamp()->isHidden());
    EXPECT_FALSE(mStrip.compressorLamp()->isHidden());

    EXPECT_EQ(mStrip.eqGraph()->bandCount(), BriefStrip::kDefaultEqBands);
    mStrip.setEqBandCount(7);
    EXPECT_EQ(mStrip.eqGraph()->bandCount(), 7);
    EXPECT_EQ(mStrip.eqGraph()->parentWidget(), &mStrip);
}

} // namespace
} // namespace v32
