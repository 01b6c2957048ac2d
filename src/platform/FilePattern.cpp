/*
 * Matches a file name against a listing pattern in one loop over the name. It keeps a single
 * backtrack point at the most recent "*"; when a later character fails, that star takes one more
 * name character and matching resumes just after the star.
 */
#include "platform/FilePattern.h"

namespace fendrel {

namespace {

bool SameLetter(QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); }

}  // namespace

bool MatchesFilePattern(const QString& name, const QString& pattern) {
    // Checked first because the loop needs a literal dot, so "README" would otherwise fail against
    // "*.*".
    if (pattern == QStringLiteral("*.*")) return true;
    // Greedy wildcard match that backtracks only to the last "*": linear in practice, no recursion.
    qsizetype n = 0, p = 0;
    qsizetype starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == u'?' || (pattern[p] != u'*' && SameLetter(pattern[p], name[n])))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt >= 0) {
            // For "*.csv" against "ab.csv", the dot fails at "a" and then at "b". Each time the
            // star absorbs one more character, and then ".csv" matches.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

}  // namespace fendrel
