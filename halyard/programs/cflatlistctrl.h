#pragma once

#include <QTreeWidget>

namespace halyard {

class CFlatHeaderCtrl;

// A report-view list with the flat column header.
class CFlatListCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr QRgb HeaderFace = 0xffcecede; // RGB(206,206,222)

    explicit CFlatListCtrl(QWidget* parent = nullptr);
    ~CFlatListCtrl() override;

    CFlatHeaderCtrl* FlatHeader() const { return header_; }

private:
    CFlatHeaderCtrl* header_ = nullptr;
};

} // namespace halyard
