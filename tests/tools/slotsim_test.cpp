/*
 * Tests the slotsim program from outside, as a user at a shell would run it. slotsim() starts the
 * built binary with input from a file, then hands back its exit status and both output streams,
 * which the tests read as JSON or search as text. They cover the evaluation of given screens, the
 * refusal of bad options, seeded simulations, exact figures and the PAR sheet. Several compare two
 * runs, or a simulated figure with an exact one, so the commands also check each other.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct ToolRun {
    // The exit code, or -1 when the command did not exit normally.
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as empty text, so a failure shows up in the caller's checks.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the real program with the given arguments and standard input.
ToolRun slotsim(const std::string& arguments, const std::string& input = "") {
    // Tests run in parallel processes: each gets files of its own.
    const std::string dir = testing::TempDir() + "slotsim_" + std::to_string(getpid()) + "_";
    // The names are the same for each call within a process, so a later run overwrites the files.
    // The results are therefore read into the ToolRun before it is returned.
    const std::string in = dir + "in.txt";
    const std::string out = dir + "out.txt";
    const std::string err = dir + "err.txt";
    // The temporary stream closes at the end of this statement, so the input is complete on disk
    // before the program starts.
    std::ofstream(in) << input;
    // The shell splits the arguments at spaces and interprets special characters, so callers pass
    // them as they would be typed.
    const std::string command = std::string(QS_BINARY_DIR) + "/bin/slotsim " + arguments + " <" + in + " >" + out +
                                " 2>" + err;
    const int raw = std::system(command.c_str());
    ToolRun run;
    // system() returns a wait status and not the exit code: on Linux an exit with 2 arrives as
    // 512, which WEXITSTATUS turns back into 2.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readFile(out);
    run.err = readFile(err);
    return run;
}

// Expects one object per line. A blank or broken line makes parse() throw, which fails the test.
std::vector<nlohmann::json> jsonLines(const std::string& text) {
    std::vector<nlohmann::json> objects;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        objects.push_back(nlohmann::json::parse(line));
    }
    return objects;
}

TEST(SlotsimEvalTest, ReportsTheTotalAndEveryActiveLine) {
    // Five wilds on the middle row and three scatters elsewhere.
    const std::string screen = "12 11 0 1 11 2 12 11 3 4 11 5 12 11 6\n";
    // A screen lists its reels from left to right, three symbols each from top to bottom: "12 11
    // 0" is the first reel, with 11 in the middle. The screen is sent twice to show that each
    // input line gets a report of its own.
    const ToolRun run = slotsim("eval --game 1", screen + screen);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto objects = jsonLines(run.out);
    ASSERT_EQ(objects.size(), 2U);
    const nlohmann::json& report = objects[0];
    ASSERT_EQ(report["lines"].size(), 9U);
    EXPECT_EQ(report["lines"][0], (nlohmann::json{{"line", 1}, {"pay", 9000}, {"symbol", 11}, {"count", 5}}));
    int sum = 0;
    for (const auto& line : report["lines"]) {
        sum += line["pay"].get<int>();
    }
    // The scatters belong to no line, so their 5 x 9 = 45 appears only in the total.
    EXPECT_EQ(report["total"], sum + 5 * 9);
}

TEST(SlotsimEvalTest, HonoursTheLinesAndTheGamesOwnFlags) {
    // Nautaro: scatter then four of symbol 7 on the middle row.
    const std::string screen = "0 9 1 2 7 3 0 7 1 2 7 3 0 7 1\n";
    const ToolRun base = slotsim("eval --game 13 --lines 1", screen);
    const ToolRun freeGames = slotsim("eval --game 13 --lines 1 --free", screen);
    ASSERT_EQ(base.status, 0) << base.err;
    ASSERT_EQ(freeGames.status, 0) << freeGames.err;
    // The middle row reads 9 7 7 7 7. The same screen pays nothing in the base game and 1000 with
    // --free, so the flag alone decides whether the leading scatter helps the line.
    EXPECT_EQ(jsonLines(base.out)[0]["total"], 0);
    EXPECT_EQ(jsonLines(freeGames.out)[0]["total"], 1000);
    EXPECT_EQ(jsonLines(freeGames.out)[0]["lines"].size(), 1U);

    // Pirrano: a pirate on reel 2, middle row, reads as the wild.
    const ToolRun pirate = slotsim("eval --game 17 --lines 1 --pirates 1,-1,-1,-1", "0 7 1 2 0 3 4 7 5 1 7 2 3 7 4\n");
    // The four values are rows counted from 0 for reels 2 to 5, with -1 for no pirate. Here the
    // middle row 7 0 7 7 7 has its 0 replaced by the wild, which makes five of a kind.
    ASSERT_EQ(pirate.status, 0) << pirate.err;
    EXPECT_EQ(jsonLines(pirate.out)[0]["lines"][0]["pay"], 1000);

    // Tombaleth: bonus symbol 8 on the first and the last reel pays 10 per line.
    const ToolRun bonus = slotsim("eval --game 18 --lines 1 --bonus-symbol 8", "8 0 1 2 3 4 0 1 2 3 4 5 1 2 8\n");
    ASSERT_EQ(bonus.status, 0) << bonus.err;
    EXPECT_EQ(jsonLines(bonus.out)[0]["total"], 10);
}

TEST(SlotsimEvalTest, MalformedLinesStopWithTheirNumberAndStatusTwo) {
    const std::string good = "0 1 2 3 4 5 6 7 8 9 10 0 1 2 3\n";
    // Lines are counted from 1, and good lines before the bad one count too. A line needs exactly
    // 15 symbols known to the game: 3, 16, none, a 13, a -1 and trailing letters all fail.
    const std::pair<std::string, std::string> cases[] = {
        {good + "0 1 2\n", "line 2"},
        {good + good + "0 1 2 3 4 5 6 7 8 9 10 0 1 2 13\n", "line 3"},
        {"a b c\n", "line 1"},
        {"0 1 2 3 4 5 6 7 8 9 10 0 1 2 3 4\n", "line 1"},
        {"0 1 2 3 4 5 6 7 8 9 10 0 1 2 -1\n", "line 1"},
        {"0 1 2 3 4 5 6 7 8 9 10 0 1 2 3x\n", "line 1"},
        {"\n", "line 1"},
    };
    for (const auto& [input, where] : cases) {
        const ToolRun run = slotsim("eval --game 1", input);
        EXPECT_EQ(run.status, 2) << input;
        EXPECT_NE(run.err.find(where), std::string::npos) << run.err;
    }
}

TEST(SlotsimOptionsTest, BadOptionsAreRefusedWithStatusTwo) {
    // Besides unknown words and missing values, this covers values just out of range (10 lines,
    // pirate row 3, 6 doublings), options given to the wrong command or game, such as --free with
    // simulate, and options that contradict each other, such as --bank with --uncapped.
    for (const std::string arguments :
         {"eval", "eval --game 2", "eval --game 1 --lines 10", "eval --game 1 --pirates 0,0,0,0",
          "eval --game 17 --pirates 0,0,3,0", "eval --game 18 --bonus-symbol 9", "simulate --game 1",
          "simulate --game 1 --spins 10 --bank 5 --uncapped", "simulate --game 1 --spins x",
          "simulate --game 1 --spins 10 --free", "frobnicate", "eval --game", "exact", "exact --game 2",
          "exact --game 1 --spins 10", "par --game 1 --format pdf", "par --game 1 --json",
          "simulate --game 1 --spins 10 --double-up 6", "simulate --game 1 --spins 10 --double-up 0",
          "simulate --game 1 --spins 10 --double-up sometimes", "exact --game 1 --double-up 1"}) {
        const ToolRun run = slotsim(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_FALSE(run.err.empty()) << arguments;
    }
}

TEST(SlotsimOptionsTest, HelpListsEveryOption) {
    const ToolRun run = slotsim("--help");
    // Help that was asked for is a success and goes to standard output, unlike the refusals, which
    // exit with 2 and write to standard error.
    ASSERT_EQ(run.status, 0);
    for (const char* option : {"--game", "--lines", "--free", "--bonus-symbol", "--pirates", "--spins", "--seed",
                               "--threads", "--bet", "--bank", "--uncapped", "--json", "--format"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
    EXPECT_NE(slotsim("simulate --help").out.find("--uncapped"), std::string::npos);
    EXPECT_NE(slotsim("simulate --help").out.find("--double-up"), std::string::npos);
    EXPECT_NE(slotsim("eval --help").out.find("--pirates"), std::string::npos);
    EXPECT_NE(slotsim("exact --help").out.find("free_round_mean_win"), std::string::npos);
    EXPECT_NE(slotsim("par --help").out.find("--format"), std::string::npos);
}

TEST(SlotsimSimulateTest, ReportsEveryKeyConsistentlyAndRepeatsPerSeed) {
    const ToolRun run = slotsim("simulate --game 14 --spins 20000 --seed 3 --threads 2 --bet 2 --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    for (const char* key : {"game", "spins", "staked", "won", "rtp", "rtp_ci95", "base_rtp", "free_rtp",
                            "hit_frequency", "null_rate", "free_trigger_rate", "free_round_mean_win", "max_win",
                            "win_stddev", "spins_per_second"}) {
        EXPECT_TRUE(report.contains(key)) << key;
    }
    EXPECT_EQ(report["game"], 14);
    EXPECT_EQ(report["spins"], 20000);
    // 20,000 spins on 9 lines at bet 2 stake 360,000 credits.
    EXPECT_DOUBLE_EQ(report["staked"].get<double>(), 20000.0 * 9 * 2);
    EXPECT_NEAR(report["rtp"].get<double>(), report["base_rtp"].get<double>() + report["free_rtp"].get<double>(),
                1e-12);
    // Strict on both sides: an interval shrunk to a point would mean that no spread was estimated.
    EXPECT_LT(report["rtp_ci95"][0].get<double>(), report["rtp"].get<double>());
    EXPECT_GT(report["rtp_ci95"][1].get<double>(), report["rtp"].get<double>());
    // The expected rate is 29/124, about 0.234. For independent spins the standard error over
    // 20,000 would be about 0.003, so 0.02 is a wide margin.
    EXPECT_NEAR(report["null_rate"].get<double>(), 1.0 - 95.0 / 124.0, 0.02);

    // Repeating needs the same thread count as well as the same seed. Speed is left out of the
    // comparison because it depends on the clock.
    const nlohmann::json again =
        nlohmann::json::parse(slotsim("simulate --game 14 --spins 20000 --seed 3 --threads 2 --bet 2 --json").out);
    EXPECT_EQ(again["won"], report["won"]);
    EXPECT_EQ(again["max_win"], report["max_win"]);
}

// Without --seed a run takes one from the system's entropy and says which,
// so that it can be repeated.
TEST(SlotsimSimulateTest, AnUnseededRunReportsTheSeedThatRepeatsIt) {
    const nlohmann::json first = nlohmann::json::parse(slotsim("simulate --game 13 --spins 3000 --json").out);
    const nlohmann::json second = nlohmann::json::parse(slotsim("simulate --game 13 --spins 3000 --json").out);
    ASSERT_TRUE(first.contains("seed"));
    EXPECT_NE(first["seed"], second["seed"]);
    // Read as an unsigned 64-bit integer, because a double would lose the last digits of a seed
    // above 2^53 and the repeat would play another sequence.
    const std::string seed = std::to_string(first["seed"].get<std::uint64_t>());
    const nlohmann::json repeated =
        nlohmann::json::parse(slotsim("simulate --game 13 --spins 3000 --json --seed " + seed).out);
    EXPECT_EQ(repeated["won"], first["won"]);
    EXPECT_EQ(repeated["max_win"], first["max_win"]);
    // The text report must name the seed too, and one thread is the default.
    EXPECT_NE(slotsim("simulate --game 13 --spins 3000 --seed " + seed).out.find("seed " + seed + ", 1 thread"),
              std::string::npos);
}

// Never is the default and reports as before; a double-up adds what it changed.
TEST(SlotsimSimulateTest, ADoubleUpIsReportedOnlyWhenPlayed) {
    const std::string run = "simulate --game 18 --spins 20000 --seed 4 --json";
    nlohmann::json plain = nlohmann::json::parse(slotsim(run).out);
    nlohmann::json never = nlohmann::json::parse(slotsim(run + " --double-up never").out);
    EXPECT_FALSE(plain.contains("double_up_rtp"));
    // The speed differs from run to run; with it removed, the two reports can be compared whole,
    // so an additional key would be noticed as well.
    plain.erase("spins_per_second");
    never.erase("spins_per_second");
    EXPECT_EQ(plain, never);
    const nlohmann::json doubled = nlohmann::json::parse(slotsim(run + " --double-up always").out);
    // "always" stands for the highest count allowed, 5; the options test above sees 6 refused.
    EXPECT_EQ(doubled["double_up"], 5);
    EXPECT_DOUBLE_EQ(doubled["double_up_odds"].get<double>(), 0.47);
    // The double-up's share can be negative: at odds of 0.47 a doubled win is worth 2 x 0.47 =
    // 0.94 of itself on average.
    EXPECT_NEAR(doubled["rtp"].get<double>(), doubled["base_rtp"].get<double>() + doubled["free_rtp"].get<double>() +
                                                   doubled["double_up_rtp"].get<double>(),
                1e-12);
    const ToolRun text = slotsim("simulate --game 1 --spins 1000 --double-up 2");
    EXPECT_NE(text.out.find("up to 2 doublings of each win"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("double-up"), std::string::npos) << text.out;
}

TEST(SlotsimSimulateTest, TheDefaultBankHoldsTheReturnBelowTheUncappedOne) {
    const ToolRun capped = slotsim("simulate --game 1 --spins 20000 --bank 0 --json");
    ASSERT_EQ(capped.status, 0) << capped.err;
    const nlohmann::json report = nlohmann::json::parse(capped.out);
    // Starting from an empty bank no round can take more than the stakes raised it.
    EXPECT_LE(report["won"].get<double>(), report["staked"].get<double>() * 0.95 + 1e-6);
    const ToolRun text = slotsim("simulate --game 1 --spins 1000 --uncapped");
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("return to player"), std::string::npos);
}

TEST(SlotsimExactTest, ReportsEveryKeyConsistently) {
    for (const int game : {1, 13, 14, 17, 18, 69}) {
        const ToolRun run = slotsim("exact --game " + std::to_string(game) + " --lines 5 --json");
        ASSERT_EQ(run.status, 0) << run.err;
        const nlohmann::json report = nlohmann::json::parse(run.out);
        EXPECT_EQ(report["game"], game);
        EXPECT_EQ(report["lines"], 5);
        const auto value = [&](const char* key) { return report[key].get<double>(); };
        // Such a tight tolerance holds only if the report prints its numbers with full precision;
        // rounding them for display would break this.
        EXPECT_NEAR(value("rtp"), value("base_rtp") + value("free_rtp"), 1e-15);
        // The free games' return is the chance of starting a round times its mean win, so that
        // mean must be in total bets like the other returns.
        EXPECT_NEAR(value("free_rtp"), value("free_trigger_rate") * value("free_round_mean_win"), 1e-15);
        for (const char* key : {"rtp", "base_rtp", "free_rtp", "null_rate", "hit_frequency", "free_trigger_rate"}) {
            EXPECT_GT(value(key), 0) << key;
            EXPECT_LT(value(key), 1) << key;
        }
        EXPECT_GT(value("free_round_mean_win"), 1);
        EXPECT_NEAR(value("volatility_index"), 1.6448536269514722 * value("sd"), 1e-12);
        EXPECT_GT(value("sd"), 3);
        EXPECT_LT(value("tail_mass"), 1e-12);
    }
    const ToolRun text = slotsim("exact --game 17");
    ASSERT_EQ(text.status, 0);
    // The spaces are part of the match, so a change of the column width fails here as well as a
    // change of the figure.
    EXPECT_NE(text.out.find("return to player        92.6568 %"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("standard deviation      6.7812 x the total bet per spin"), std::string::npos) << text.out;
}

// The exact spread against a long uncapped simulation's: the deviation of
// its per-spin wins (credits at bet 1, so in total bets once divided by 9).
// Over 4 million spins that deviation scatters by about 1 % from seed to seed.
TEST(SlotsimExactTest, TheExactDeviationIsTheSimulatedOne) {
    const nlohmann::json exact = nlohmann::json::parse(slotsim("exact --game 13 --json").out);
    const nlohmann::json simulated = nlohmann::json::parse(
        slotsim("simulate --game 13 --spins 4000000 --threads 4 --seed 3 --uncapped --json").out);
    // The 3 % allowed is three times that scatter, and the fixed seed and thread count give the
    // same result on each run.
    EXPECT_NEAR(simulated["win_stddev"].get<double>() / 9, exact["sd"].get<double>(), 0.03 * exact["sd"].get<double>());
}

TEST(SlotsimParTest, WritesEverySectionAsMarkdownAndAsHtml) {
    const ToolRun markdown = slotsim("par --game 18 --spins 20000 --threads 2 --in-play-spins 20000");
    ASSERT_EQ(markdown.status, 0) << markdown.err;
    // The session counts follow from --in-play-spins: 20,000 spins make 200 sessions of 100, or 8
    // banks of 2,500. The return is marked exact, so it does not depend on the number of simulated
    // spins.
    for (const char* part : {"# Tombaleth (game 18): PAR sheet", "## Symbols, weights and pays", "## Return",
                             "## Win distribution", "## Volatility", "## Largest wins", "| return to player | 93.9612 % | exact |",
                             "20,000 spins", "above 500", "## Return in play (simulated)",
                             "| 200 sessions of 100 spins |", "| the long run: 8 banks of 2,500 spins |"}) {
        EXPECT_NE(markdown.out.find(part), std::string::npos) << part;
    }
    const ToolRun html = slotsim("par --game 18 --spins 20000 --threads 2 --in-play-spins 20000 --format html");
    ASSERT_EQ(html.status, 0) << html.err;
    // rfind with position 0 can match only at the very start, so nothing may come before the
    // doctype.
    EXPECT_EQ(html.out.rfind("<!DOCTYPE html>", 0), 0U);
    EXPECT_NE(html.out.find("<h2>Win distribution</h2>"), std::string::npos);
    EXPECT_NE(html.out.find("</html>"), std::string::npos);
    std::size_t tables = 0;
    // The search resumes one character after the last hit, or it would find the same table
    // forever.
    for (std::size_t at = html.out.find("<table>"); at != std::string::npos; at = html.out.find("<table>", at + 1)) {
        ++tables;
    }
    EXPECT_EQ(tables, 6U);
}

// A game that draws extra wins states their multipliers' law; the others have no such table.
TEST(SlotsimParTest, OnlyAGameWithExtraWinsListsTheirMultipliers) {
    const ToolRun pirates = slotsim("par --game 17 --spins 1000 --in-play-spins 1000");
    ASSERT_EQ(pirates.status, 0) << pirates.err;
    EXPECT_NE(pirates.out.find("| chest multiplier (x total bet) | weight | chance |"), std::string::npos);
    // A weight of 1 shown as 1.85 % means that the weights add up to 54, since 1/54 = 0.0185.
    EXPECT_NE(pirates.out.find("| 50 | 1 | 1.85 % |"), std::string::npos) << pirates.out;
    const ToolRun plain = slotsim("par --game 1 --spins 1000 --in-play-spins 1000");
    ASSERT_EQ(plain.status, 0) << plain.err;
    // Searched without the word "chest", so a multiplier table under another name would be caught
    // too.
    EXPECT_EQ(plain.out.find("multiplier (x total bet)"), std::string::npos);
}

}  // namespace
