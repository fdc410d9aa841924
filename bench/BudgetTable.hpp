#pragma once
// Prints the usual console report and, at the end, the results as Markdown tables of frame-budget shares.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class BudgetTable : public benchmark::ConsoleReporter {
public:
    explicit BudgetTable(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // Counters by benchmark ("DrawnFrame/BabyShop", "Growth/Step/1000").
    std::map<std::string, std::map<std::string, double>> results_;
    std::vector<std::string> scenes_;  // in the order they ran
    double counter(const std::string& name, const std::string& key) const;
};

}  // namespace bench
