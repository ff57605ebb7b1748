#include "platform/ui/testing/SentPrintJobs.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

namespace {

// A job is handed over when it starts sending its pages.
gboolean NoteSentJob(GSignalInvocationHint*, guint count, const GValue* values, gpointer data)
{
    auto* job = count > 0 ? GTK_PRINT_JOB(g_value_get_object(&values[0])) : nullptr;
    if (job != nullptr && gtk_print_job_get_status(job) == GTK_PRINT_STATUS_SENDING_DATA) {
        const gchar* title = gtk_print_job_get_title(job);
        static_cast<std::vector<std::string>*>(data)->push_back(title != nullptr ? title : "");
    }
    return TRUE;
}

} // namespace

SentPrintJobs::SentPrintJobs()
{
    // The signal exists once the class does.
    gpointer type = g_type_class_ref(GTK_TYPE_PRINT_JOB);
    m_signal = g_signal_lookup("status-changed", GTK_TYPE_PRINT_JOB);
    m_hook = g_signal_add_emission_hook(m_signal, 0, &NoteSentJob, &m_names, nullptr);
    g_type_class_unref(type);
}

SentPrintJobs::~SentPrintJobs()
{
    g_signal_remove_emission_hook(m_signal, m_hook);
}
