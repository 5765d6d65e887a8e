#include "LevelReport.h"

bool WriteReport(const std::string& folder, const LevelData& data, const StoryEconomy& story,
    const std::vector<LayoutSummary>& layouts, const ReportFacts& facts) {
    return WriteTables(folder, story, layouts, facts);
}
