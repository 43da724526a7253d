// Checkpoints off the frame. The frame's connection never copies its journal into
// the store file itself (SQLite would do it on the main thread every 1000 pages,
// syncing the file: frames of 5-30 ms). Its commit hook counts the journal's pages
// and wakes a worker that copies them through its own connection; a commit never
// waits for it (a passive checkpoint takes no lock a writer needs). Pausing the
// game copies everything at once and empties the journal, and closing the store
// does the same (SQLite's own checkpoint on the last close).
//
// Crash safety is SQLite's: a checkpoint cut short leaves the journal whole and
// it is applied again on the next open; a commit is in the journal before it
// returns, so no committed value waits on the worker.
#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsState.h"

namespace sc::prefs_detail {
namespace {

struct Worker {
  std::thread thread;
  std::mutex m;
  std::condition_variable wake;
  bool due = false, stop = false;
  // Held while a checkpoint runs (the worker's or the one at pause), so the two
  // never race for the checkpoint lock and the one at pause is always complete.
  std::mutex running;
  std::atomic<int> checkpoints{0};
};

Worker*& W() {
  static Worker* w = nullptr;
  return w;
}

int OnCommit(void* arg, sqlite3*, const char*, int pages) {
  auto* w = static_cast<Worker*>(arg);
  if (pages >= kCheckpointPages) {
    std::lock_guard lock(w->m);
    if (!w->due) {
      w->due = true;
      w->wake.notify_one();
    }
  }
  return SQLITE_OK;
}

// The worker's connection to `file`, or null (with one log line).
sqlite3* OpenWorkerConnection(const std::string& file) {
  sqlite3* db = nullptr;
  // Never creates: the frame's connection made the store.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 2000);
    // A connection learns the store is journaled (WAL) only by reading it once;
    // until then a checkpoint is a silent no-op.
    if (sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK) return db;
  }
  Log::Warning("{}: no second connection for checkpoints ({}); the journal is copied on the frame instead", file,
               db ? sqlite3_errmsg(db) : "out of memory");
  if (db) sqlite3_close(db);
  return nullptr;
}

void Run(Worker* w, sqlite3* db) {
  for (;;) {
    {
      std::unique_lock lock(w->m);
      w->wake.wait(lock, [w] { return w->due || w->stop; });
      if (w->stop) break;
      w->due = false;
    }
    std::lock_guard run(w->running);
    // Passive: copies what no reader still needs and returns; a busy moment is
    // simply tried again at the next wake.
    int logPages = -1;
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, nullptr) == SQLITE_OK &&
        logPages >= 0)
      ++w->checkpoints;
  }
  // Closed before the frame's connection, so this close never ends the journal.
  sqlite3_close(db);
}

}  // namespace

void StartCheckpoints(sqlite3* db, const std::string& file) {
  StopCheckpoints(db);
  sqlite3* own = OpenWorkerConnection(file);
  if (!own) return;  // SQLite's automatic checkpoints stay on
  auto* w = new Worker;
  W() = w;
  // Replaces SQLite's automatic checkpoint on this connection.
  sqlite3_wal_hook(db, OnCommit, w);
  w->thread = std::thread(Run, w, own);
}

void StopCheckpoints(sqlite3* db) {
  Worker* w = W();
  if (!w) return;
  if (db) sqlite3_wal_autocheckpoint(db, 1000);  // SQLite's own again, until closed
  {
    std::lock_guard lock(w->m);
    w->stop = true;
  }
  w->wake.notify_one();
  w->thread.join();
  delete w;
  W() = nullptr;
}

bool CheckpointAll(sqlite3* db) {
  if (!db) return false;
  Worker* w = W();
  std::unique_lock<std::mutex> run;
  if (w) run = std::unique_lock(w->running);
  // Truncate: waits (within the busy limit) for readers of the old pages, copies
  // every page and empties the journal file.
  return sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

int WorkerCheckpoints() {
  Worker* w = W();
  return w ? w->checkpoints.load() : 0;
}

}  // namespace sc::prefs_detail
