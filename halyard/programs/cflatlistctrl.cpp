/*
 * Sets up a tree widget as a flat list of rows under the self-painted header.
 */
#include "halyard/programs/cflatlistctrl.h"

#include "halyard/programs/cflatheaderctrl.h"

namespace halyard {

CFlatListCtrl::CFlatListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    header_ = new CFlatHeaderCtrl(this);
    setHeader(header_);
    header_->SetFaceColor(QColor::fromRgb(HeaderFace));
    header_->SetTextColor(Qt::black);
    // Leaves the space after the last column to the header's closing strip.
    header_->setStretchLastSection(false);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
}

CFlatListCtrl::~CFlatListCtrl() = default;

} // namespace halyard
