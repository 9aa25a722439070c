/*
 * Passes only the first m_limit top-level rows of the source through, and refilters whenever the
 * limit changes.
 */
#include "features/home/ui/leading_rows.h"

namespace tavrin {

void LeadingRows::setLimit(int limit) {
    // Any negative limit is stored as -1, so setting -5 and then -1 counts as no change.
    if (limit < 0)
        limit = -1;
    if (limit == m_limit)
        return;
    m_limit = limit;
    invalidateRowsFilter();
    Q_EMIT limitChanged();
}

bool LeadingRows::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    return !sourceParent.isValid() && (m_limit < 0 || sourceRow < m_limit);
}

} // namespace tavrin
