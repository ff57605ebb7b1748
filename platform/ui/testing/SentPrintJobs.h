#pragma once

#include <string>
#include <vector>

// The names of the print jobs that the toolkit hands to the print system (a print server, or the
// file printer of tests) while it lives, as a print queue shows them, in UTF-8.
class SentPrintJobs
{
  public:
    SentPrintJobs();
    ~SentPrintJobs();
    SentPrintJobs(const SentPrintJobs&) = delete;
    SentPrintJobs& operator=(const SentPrintJobs&) = delete;

    const std::vector<std::string>& Names() const { return m_names; }

  private:
    unsigned m_signal = 0;
    unsigned long m_hook = 0;
    std::vector<std::string> m_names;
};
