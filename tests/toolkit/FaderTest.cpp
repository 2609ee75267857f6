#include "ui/toolkit/widgets/Fader.h"

#include "ui/resources/ResourceDisk.h"
#include "ui/toolkit/style/ImageCache.h"
#include "ui/toolkit/style/Rgb565.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace v32 {
namespace {

class FaderTest : public testing::Test {
protected:
    FaderTest() {
        mPage.resize(200, 400);
        mFader = new Fader(mImages, &mPage);
        mFader->setGeometry(0, 0, 130, 360);
        mPage.show();
    }

    QPoint knobCentre() const { return mFader->knobRect().center(); }
    QPoint atTravel(int y) const { return QPoint(knobCentre().x(), y); }

    void press(QPoint point) { QTest::mousePress(mFader, Qt::LeftButton, {}, point); }
    void moveTo(QPoint point) { QTest::mouseMove(mFader, point); }
    void release(QPoint point) { QTest::mouseRelease(mFader, Qt::LeftButton, {}, point); }

    // Whether the fader kept a wheel turn to itself instead of leaving it to the page.
    bool faderTakesWheel() {
        const QPointF point = knobCentre();
        QWheelEvent wheel(point, mFader->mapToGlobal(point), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(mFader, &wheel);
        return wheel.isAccepted();
    }

    ResourceDisk mDisk;
    ImageCache mImages{mDisk};
    QWidget mPage;
    Fader* mFader;
};

TEST_F(FaderTest, StartsAtZeroDecibelsWithTheNormalKnob) {
    EXPECT_EQ(mFader->mode(), FaderScale::Mode::Main);
    EXPECT_DOUBLE_EQ(mFader->value(), 0.0);
    EXPECT_TRUE(mFader->hasKnobImage());
    EXPECT_EQ(mFader->knobSize(), QSize(56, 96));
    EXPECT_EQ(mFader->travelTop(), 48);
    EXPECT_EQ(mFader->travelBottom(), 360 - 48);
}

TEST_F(FaderTest, TheKnobSitsAtTheValuesPosition) {
    const int travel = mFader->travelBottom() - mFader->travelTop() + 1;
    struct Case {
        double decibels;
        int centreY;
    };
    const Case cases[] = {
        {-120.0, mFader->travelBottom()},
        {0.0, mFader->travelBottom() - travel * 800 / 1000},
        {10.0, mFader->travelBottom() - travel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decibels);
        mFader->setValue(c.decibels);
        const QRect knob = mFader->knobRect();
        EXPECT_EQ(knob.top() + knob.height() / 2, c.centreY);
        EXPECT_EQ(knob.left() + knob.width() / 2, mFader->trackRect().left() + 2);
    }
}

TEST_F(FaderTest, DraggingPastEitherEndStopsAtThatEndOfTheTable) {
    struct Case {
        bool send;
        int beyond;
        double expected;
    };
    const Case cases[] = {
        {false, -40, 10.0},
        {false, +40, -120.0},
        {true, -40, 0.0},
        {true, +40, -120.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "send " << c.send << " beyond " << c.beyond);
        if (c.send) {
            mFader->useSendTable();
        } else {
            mFader->useMainTable();
        }
        mFader->setValue(-20.0);
        QSignalSpy moved(mFader, &Fader::valueChanged);
        const QPoint start = knobCentre();
        press(start);
        const int end = c.beyond < 0 ? mFader->travelTop() : mFader->travelBottom();
        moveTo(atTravel(end + c.beyond));
        release(atTravel(end + c.beyond));
        EXPECT_DOUBLE_EQ(mFader->value(), c.expected);
        ASSERT_EQ(moved.count(), 1);
        EXPECT_DOUBLE_EQ(moved.at(0).at(0).toDouble(), c.expected);
    }
}

TEST_F(FaderTest, FollowsTheFingerAlongTheTable) {
    mFader->setValue(-120.0);
    press(knobCentre());
    const int top = mFader->travelTop();
    const int bottom = mFader->travelBottom();
    // 80 % of the travel is the 0 dB point of the main table.
    const int zeroDecibelRow = bottom - (bottom - top) * 8 / 10;
    moveTo(atTravel(zeroDecibelRow));
    EXPECT_NEAR(mFader->value(), 0.0, 0.25);
    EXPECT_EQ(mFader->intValue(), 0);
    release(atTravel(zeroDecibelRow));
    EXPECT_FALSE(mFader->isGrabbed());
}

TEST_F(FaderTest, APressBesideTheKnobNeitherGrabsNorMovesIt) {
    mFader->setValue(-10.0);
    const QRect knob = mFader->knobRect();
    QSignalSpy moved(mFader, &Fader::valueChanged);
    const QPoint outside[] = {
        QPoint(knob.left() - 1, knob.center().y()),
        QPoint(knob.right() + 1, knob.center().y()),
        QPoint(knob.center().x(), knob.top() - 1),
        QPoint(knob.center().x(), knob.bottom() + 1),
    };
    for (const QPoint& point : outside) {
        SCOPED_TRACE(testing::Message() << point.x() << "," << point.y());
        press(point);
        EXPECT_FALSE(mFader->isGrabbed());
        moveTo(atTravel(mFader->travelTop()));
        release(atTravel(mFader->travelTop()));
    }
    EXPECT_DOUBLE_EQ(mFader->value(), -10.0);
    EXPECT_EQ(moved.count(), 0);
}

TEST_F(FaderTest, AValueFromTheMixerStaysWhileTheKnobIsHeldUntilTheFingerMoves) {
    mFader->setValue(-10.0);
    QSignalSpy moved(mFader, &Fader::valueChanged);
    const QPoint finger = knobCentre();
    press(finger);
    ASSERT_TRUE(mFader->isGrabbed());

    mFader->setValue(-30.0);
    EXPECT_DOUBLE_EQ(mFader->value(), -30.0);
    moveTo(finger);
    EXPECT_DOUBLE_EQ(mFader->value(), -30.0);
    EXPECT_EQ(moved.count(), 0);

    moveTo(finger + QPoint(0, -1));
    EXPECT_GT(mFader->value(), -10.0);
    EXPECT_EQ(moved.count(), 1);
    release(finger + QPoint(0, -1));
}

TEST_F(FaderTest, SettingTheValueEmitsNothing) {
    QSignalSpy moved(mFader, &Fader::valueChanged);
    mFader->setValue(-5.0);
    EXPECT_EQ(moved.count(), 0);
}

TEST_F(FaderTest, TheWheelCannotScrollThePageWhileTheKnobIsHeld) {
    EXPECT_FALSE(faderTakesWheel());
    press(knobCentre());
    EXPECT_TRUE(faderTakesWheel());
    release(knobCentre());
    EXPECT_FALSE(faderTakesWheel());
}

TEST_F(FaderTest, LinearRangeKeepsIntegersAndRefusesAnEmptyRange) {
    mFader->setValue(12.6);
    EXPECT_FALSE(mFader->setRange(4, 4));
    EXPECT_EQ(mFader->mode(), FaderScale::Mode::Main);

    ASSERT_TRUE(mFader->setRange(0, 10));
    EXPECT_EQ(mFader->mode(), FaderScale::Mode::Linear);
    EXPECT_DOUBLE_EQ(mFader->value(), 10.0);
    mFader->setValue(3.4);
    EXPECT_DOUBLE_EQ(mFader->value(), 3.0);
    EXPECT_EQ(mFader->intValue(), 3);

    QSignalSpy moved(mFader, &Fader::valueChanged);
    press(knobCentre());
    moveTo(atTravel(mFader->travelTop() - 5));
    EXPECT_EQ(mFader->intValue(), 10);
    moveTo(atTravel(mFader->travelTop() - 6));
    EXPECT_EQ(moved.count(), 1);
    release(atTravel(mFader->travelTop()));
}

TEST_F(FaderTest, TheTickGapFollowsTheKnobUnlessOneIsGiven) {
    // Half of knob width less tick length and track width: (56 - 6 - 4) / 2.
    EXPECT_EQ(mFader->tickGap(), 23);
    mFader->setTickLength(60);
    EXPECT_EQ(mFader->tickGap(), 4);
    mFader->setTickGap(1);
    EXPECT_EQ(mFader->tickGap(), 1);
}

TEST_F(FaderTest, AMissingKnobPictureIsDrawnAsAGreenKnobThatStillMoves) {
    mFader->setKnobImage(QStringLiteral("res/common/no_such_knob.png"));
    EXPECT_FALSE(mFader->hasKnobImage());
    EXPECT_EQ(mFader->knobSize(), Fader::kFallbackKnobSize);

    QImage picture(mFader->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    mFader->render(&picture);
    EXPECT_EQ(QColor(picture.pixel(knobCentre())), rgb565ToColor(Fader::kFallbackKnobColour));

    press(knobCentre());
    moveTo(atTravel(mFader->travelTop()));
    EXPECT_DOUBLE_EQ(mFader->value(), 10.0);
    release(atTravel(mFader->travelTop()));
}

TEST_F(FaderTest, AssistiveToolsReadTheChannelAndTheLevel) {
    mFader->setAccessibleName(QStringLiteral("CH7"));
    mFader->setValue(-10.0);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(mFader);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Slider);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("CH7"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("-10.0dB"));
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), -120.0);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 10.0);
    mFader->setValue(-120.0);
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("-∞"));
}

} // namespace
} // namespace v32
