#pragma once

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// The first `limit` rows of its source, or all of them while `limit` is negative. A long list's view
// builds what its first frame shows, then the rest once that frame is out.
class LeadingRows : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    int limit() const { return m_limit; }
    void setLimit(int limit);

Q_SIGNALS:
    void limitChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_limit = -1;
};

} // namespace tavrin
