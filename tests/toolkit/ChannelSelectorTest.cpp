#include "ui/toolkit/widgets/ChannelSelector.h"

#include "ui/resources/ResourceDisk.h"
#include "ui/toolkit/style/ImageCache.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace v32 {
namespace {

class ChannelSelectorTest : public testing::Test {
protected:
    ChannelSelectorTest() {
        QObject::connect(&mSelector, &ChannelSelector::arrowClicked,
                         [this](ChannelSelector::Arrow arrow) { mArrows.push_back(arrow); });
    }

    QPoint middleOf(ChannelSelector::Arrow arrow) const {
        return mSelector.arrowRect(arrow).center();
    }

    ResourceDisk mDisk;
    ImageCache mImages{mDisk};
    ChannelSelector mSelector{mImages};
    std::vector<int> mArrows;
};

TEST_F(ChannelSelectorTest, ReportsAShortClickOnEachArrow) {
    QSignalSpy clicks(&mSelector, &StyledWidget::clicked);
    QTest::mouseClick(&mSelector, Qt::LeftButton, {}, middleOf(ChannelSelector::Previous));
    QTest::mouseClick(&mSelector, Qt::LeftButton, {}, middleOf(ChannelSelector::Next));
    EXPECT_EQ(mArrows, (std::vector<int>{0, 1}));
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ChannelSelectorTest, TheNameIsAClickOfTheSelectorItself) {
    QSignalSpy clicks(&mSelector, &StyledWidget::clicked);
    QTest::mouseClick(&mSelector, Qt::LeftButton, {}, mSelector.rect().center());
    EXPECT_TRUE(mArrows.empty());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(mSelector.text(), QStringLiteral("CH1"));
}

TEST_F(ChannelSelectorTest, SlidingOffAnArrowBeforeLettingGoReportsNothing) {
    QTest::mousePress(&mSelector, Qt::LeftButton, {}, middleOf(ChannelSelector::Previous));
    QTest::mouseRelease(&mSelector, Qt::LeftButton, {}, middleOf(ChannelSelector::Next));
    EXPECT_TRUE(mArrows.empty());
}

} // namespace
} // namespace v32
