#pragma once

#include <QString>
#include <libpq-fe.h>

namespace pcp::test {

// A throwaway PostgreSQL cluster listening only on a Unix socket in a
// temporary folder, with a template database holding the plant schema.
//
// Under CTest one cluster serves the whole run: a fixture starts it and names
// its folder in a file given by PCP_TEST_CLUSTER_FILE. A test program started
// by hand starts a cluster of its own and stops it when it exits.
class TestCluster {
public:
    static constexpr const char* templateName = "pcp_template";

    // Creates, starts and fills a cluster in a new temporary folder; returns the folder.
    static QString start();
    // Stops the cluster of `folder` and removes the folder.
    static void stop(const QString& folder);

    // The cluster of this run, attached or started on first use.
    static const TestCluster& current();

    QString folder() const { return folder_; }
    QString conninfo(const QString& database) const;
    // An open connection to `database`; throws on failure.
    PGconn* connect(const QString& database) const;

private:
    explicit TestCluster(QString folder) : folder_(std::move(folder)) {}
    QString folder_;
};

} // namespace pcp::test
