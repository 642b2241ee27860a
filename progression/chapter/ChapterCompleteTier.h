#pragma once
// Rows that each ask for a number of completed chapters (their chapterComplete): shop tiers, daily
// gift rewards and battle-pass groups pick theirs the same way.
#include "progression/MgrChapter.h"

#include <vector>

namespace Game {

class ChapterCompleteTier {
public:
    // The row asking for the most the account has completed; the earlier on ties; none when every
    // row asks for more.
    template <class T>
    static const T* Pick(const std::vector<T>& rows)
    {
        const int completed = MgrChapter::getInstance()->GetMaxCompleteChapter();
        const T* best = nullptr;
        for (const T& row : rows) {
            if (row.chapterComplete <= completed && (best == nullptr || row.chapterComplete > best->chapterComplete)) {
                best = &row;
            }
        }
        return best;
    }
};

} // namespace Game
