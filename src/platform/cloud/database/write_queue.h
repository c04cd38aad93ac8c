// The writes that the server has not yet answered, in order and on disk.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "platform/cloud/connection.h"
#include "platform/cloud/protocol/tree.h"
#include "platform/cloud/stored_file.h"

namespace platform::cloud {

class WriteQueue {
public:
    // Sends again what an earlier run left behind.
    explicit WriteQueue(Connection& connection);

    // Throws a Failure on a bad update, or when too many are waiting.
    Answer<> Add(Json valuesByPath);
    // Lays the signed-in user's waiting writes over the server's value at `path`.
    Json Overlay(PathView path, Json value) const;

    void ReportTimeouts();
    void SaveChanges();

    // A write of the signed-in user has left the queue, made or refused.
    Event<const std::vector<Change>&, bool> onSettled;

    struct Stored {
        std::string token;
        Json valuesByPath;
    };

private:
    struct Write {
        Stored stored;
        std::vector<Change> changes;  // with the device's guess at the server's time
        Connection::RequestId request = 0;
        double deadline = 0;
        Answer<> answer;
    };

    Answer<> Submit(Stored stored);
    void DropSuperseded(const Write& newer);
    void Settle(std::list<Write>::iterator write, const Result<Json>& result);

    Connection& connection;
    StoredFile file{"writes.json"};
    std::list<Write> writes;
    bool changed = false;
};
BOOST_DESCRIBE_STRUCT(WriteQueue::Stored, (), (token, valuesByPath))

}  // namespace platform::cloud
