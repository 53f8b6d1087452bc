#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bench/server_lines.h"
#include "fixtures/postgres.h"
#include "siege/siege.h"
#include "support/temp_folder.h"

namespace {

// The figures of one database, as bench.json names them: no suffix for SQLite, "_pg" for PostgreSQL.
void Report(const std::vector<siege::Attack>& attacks, const std::string& suffix, nlohmann::json& figures,
            bool& allMet) {
  for (const siege::Attack& attack : attacks) {
    const siege::HonestOutcome& honest = attack.honest;
    const bool met = attack.Met();
    allMet = allMet && met;
    fmt::print(
        "{:<28} {:>9.1f} {:>13} {:<6} honest: {} calls, {} failed, p99 {:.1f} ms (saves {:.1f} ms), {} "
        "lost\n",
        attack.key + suffix, attack.figure, fmt::format("<= {:g} {}", attack.target, attack.unit),
        met ? "met" : "MISSED", honest.calls, honest.failed,
        siege::HonestOutcome::Percentile(honest.callMillis, 0.99),
        siege::HonestOutcome::Percentile(honest.saveMillis, 0.99), honest.losses.size());
    fmt::print("    {}\n", attack.notes);
    fmt::print("    honest: {} saves, {} lines said and {} heard, {} columns of the slot read back\n",
               honest.saves, honest.linesSaid, honest.linesHeard, honest.columnsCompared);
    for (const siege::Attack::Figure& figure : attack.more) {
      if (figure.target > 0)
        fmt::print("{:<28} {:>9.1f} {:>13} {}\n", figure.key + suffix, figure.value,
                   fmt::format("<= {:g} MB", figure.target),
                   figure.value <= figure.target ? "met" : "MISSED");
    }
    for (const std::string& failure : honest.failures) fmt::print("    failed: {}\n", failure);
    for (const std::string& loss : honest.losses) fmt::print("    lost: {}\n", loss);
    if (!attack.serverFault.empty()) fmt::print("    {}\n", attack.serverFault);
    figures[attack.key + suffix] = attack.figure;
    for (const siege::Attack::Figure& figure : attack.more) figures[figure.key + suffix] = figure.value;
  }
}

}  // namespace

// Attacks a real server on loopback, on SQLite and on PostgreSQL, beside an honest player, prints what each
// attack cost and adds its figures to the bench's file. The exit code is 1 when a target was missed.
int main(int argc, char** argv) {
  siege::Options options;
  options.programs = std::filesystem::canonical("/proc/self/exe").parent_path();
  std::string out = "build/bench.json";
  bool postgres = true;
  CLI::App program("Attacks a real server on loopback beside an honest player, and measures what it costs.");
  program.add_option("--out", out, "The bench's figures, to which these are added")->capture_default_str();
  program.add_option("--seconds", options.seconds, "How long each attack lasts")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  program.add_option("--unread-connections", options.unreadConnections)->capture_default_str();
  program.add_option("--unread-requests", options.unreadRequests, "Asked by each unread connection")
      ->capture_default_str();
  program.add_option("--replies-connections", options.repliesConnections)->capture_default_str();
  program.add_option("--replies-requests", options.repliesRequests, "Asked by each of them")
      ->capture_default_str();
  program.add_option("--frames-connections", options.framesConnections)->capture_default_str();
  program.add_flag("--frames-unsigned", options.framesUnsigned, "Their connections show no token");
  program.add_option("--stalled-connections", options.stalledConnections)->capture_default_str();
  program.add_option("--flood-connections", options.floodConnections)->capture_default_str();
  program.add_option("--flood-frames", options.floodFrames, "One-byte frames of each flooding connection")
      ->capture_default_str();
  program.add_option("--password-connections", options.passwordConnections)->capture_default_str();
  program
      .add_option("--addresses", options.addresses, "Of loopback, that an attack's connections spread over")
      ->check(CLI::Range(1, 254))
      ->capture_default_str();
  program.add_option("--only", options.only, "Only these attacks")
      ->check(
          CLI::IsMember(std::vector<std::string>(std::begin(siege::kAttacks), std::end(siege::kAttacks))));
  program.add_flag("--postgres,!--no-postgres", postgres,
                   "Attack a server on a throwaway PostgreSQL too, as well as one on SQLite (the default)");
  CLI11_PARSE(program, argc, argv);

  try {
    // A thousand connections, on both ends.
    bench::RaiseFileLimit();
    int qtArgc = 1;
    char name[] = "hearthline-siege";
    char* qtArgv[] = {name, nullptr};
    QCoreApplication application(qtArgc, qtArgv);

    nlohmann::json figures = nlohmann::json::object();
    if (std::ifstream existing(out); existing) figures = nlohmann::json::parse(existing, nullptr, false);
    if (!figures.is_object()) figures = nlohmann::json::object();

    bool allMet = true;
    std::vector<siege::Attack> onSqlite;
    {
      const support::TempFolder folder;
      onSqlite = siege::Besiege(options, folder.path() + "/server.db");
    }
    fmt::print("{:<28} {:>9} {:>13}\n", "key", "measured", "target");
    Report(onSqlite, "", figures, allMet);
    if (postgres) {
      // With every commit flushed to the disk, as a real one would be.
      fixtures::Postgres database(true);
      Report(siege::Besiege(options, database.url()), "_pg", figures, allMet);
    }
    double load = 0;
    getloadavg(&load, 1);
    figures["siege_machine_load"] = load;
    figures["siege_seconds"] = options.seconds;
    fmt::print("machine load {:.1f}{}\n", load,
               options.seconds < 20
                   ? fmt::format("; attacks of {} s, shorter than the siege's 20", options.seconds)
                   : "");
    if (const auto folder = std::filesystem::path(out).parent_path(); !folder.empty())
      std::filesystem::create_directories(folder);
    std::ofstream(out) << figures.dump(2) << '\n';
    return allMet ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "hearthline-siege: {}\n", error.what());
    return 1;
  }
}
