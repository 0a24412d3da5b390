#include "platform/db/plsql/Plsql.h"

#include "platform/db/plsql/Interpreter.h"
#include "platform/db/plsql/Parser.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace plsql {

namespace {

// Blocks are parsed once per text. Some callers build blocks with literals inside (one text
// per call), so the cache is emptied when it grows past a bound rather than kept forever.
constexpr size_t kCacheLimit = 512;

std::shared_ptr<const Program> parsed(const QString& text) {
    static std::mutex mutex;
    static std::unordered_map<QString, std::shared_ptr<const Program>> cache;
    {
        std::lock_guard lock(mutex);
        auto it = cache.find(text);
        if (it != cache.end()) return it->second;
    }
    std::shared_ptr<const Program> program = parse(text);
    std::lock_guard lock(mutex);
    if (cache.size() >= kCacheLimit) cache.clear();
    cache.emplace(text, program);
    return program;
}

}  // namespace

ora::ExecResult runBlock(ora::Session& session, const QString& block, ora::Binds& binds, bool checkOnly) {
    std::shared_ptr<const Program> program = parsed(block);
    if (checkOnly || !program->checked.load(std::memory_order_acquire)) {
        check(session, *program);
        program->checked.store(true, std::memory_order_release);
        if (checkOnly) return {};
    }
    return run(session, *program, binds);
}

void install() {
    static std::once_flag once;
    std::call_once(once, [] { ora::setBlockRunner(&runBlock); });
}

}  // namespace plsql
