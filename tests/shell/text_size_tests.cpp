// The text size: chosen in the options, kept in its own store across a restart, and a broken or hostile store
// that falls back to 100 % with one log line and keeps what else it holds.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "shell/text_size.h"
#include "shell_rig.h"

namespace mirlox::test {
namespace {

// Reads the whole file as it is on disk; a file that cannot be opened gives an empty string.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts lines that contain the word anywhere; a line naming it twice still counts once.
int linesNaming(const std::vector<std::string>& lines, const std::string& word) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(word) != std::string::npos; }));
}

// The options must be open, since the row is looked up under menumc and the cast does not check
// what was found.
std::string sizeLabel(ShellRig& rig) { return static_cast<StateButton*>(rig.find("menumc/size_btn"))->label; }

TEST(TextSize, ChosenInTheOptionsItTakesEffectAtOnceAndIsKeptAcrossARestart) {
    std::string kept;
    {
        // The first rig lives in its own block, so its folder is gone before the second starts and
        // only the bytes in kept pass between them.
        ShellRig rig;
        rig.startShell();
        EXPECT_EQ(rig.platform.stage.textScale, 1);
        // The baseline is taken after start-up, so that start-up's own writes of the record are
        // not blamed on the size taps.
        const int recordWrites = rig.writesOf("mirloxvenda3");
        rig.tap("side_mc_3/opt_btn");
        EXPECT_EQ(sizeLabel(rig), "Text size 100 %");
        rig.tap("menumc/size_btn");
        EXPECT_EQ(rig.platform.stage.textScale, 1.25);
        EXPECT_EQ(sizeLabel(rig), "Text size 125 %");
        rig.tap("menumc/size_btn");
        EXPECT_EQ(rig.platform.stage.textScale, 1.5);
        EXPECT_EQ(rig.writesOf("mirloxvenda3"), recordWrites) << "the progress record does not hold it";
        // Read after writesOf above, which waits until the flushes are on disk; an earlier read
        // could miss the second tap's 150.
        kept = fileText(rig.stores.fileOf("mirloxoptions"));
    }
    ShellRig again;  // a new start on the same bytes
    // Has to come before startShell, which reads the stored size.
    again.writeStoreFile("mirloxoptions", kept);
    again.startShell();
    EXPECT_EQ(again.platform.stage.textScale, 1.5);
    again.tap("side_mc_3/opt_btn");
    EXPECT_EQ(sizeLabel(again), "Text size 150 %");
    again.tap("menumc/size_btn");
    EXPECT_EQ(again.platform.stage.textScale, 1) << "after the largest, the row comes round to 100 %";
    // A sound store is read without a word in the log, unlike the broken ones in the next test.
    EXPECT_EQ(linesNaming(again.logLines(), "mirloxoptions"), 0);
}

TEST(TextSize, ABrokenOrHostileStoreFallsBackWithOneLogLineAndKeepsTheRest) {
    struct Case {
        const char* what;
        std::string file;
        bool parses;  // a file that does not parse is moved aside whole; one that does keeps its other keys
    };
    // Several values would pass as the offered 125 if read carelessly: "125" by converting text,
    // 125.5 by dropping the fraction, and 4294967421, which is 2^32 + 125, by keeping only the low
    // 32 bits. Each must give scale 1, not 1.25.
    const Case cases[] = {
        {"cut short",                    R"({"textSize": 125, "other": )",               false},
        {"not an object",                R"([125])",                                     false},
        {"a text",                       R"({"textSize": "125", "other": "kept"})",      true },
        {"a size not offered",           R"({"textSize": 175, "other": "kept"})",        true },
        {"a fraction",                   R"({"textSize": 125.5, "other": "kept"})",      true },
        {"negative",                     R"({"textSize": -125, "other": "kept"})",       true },
        {"beyond a whole number's size", R"({"textSize": 4294967421, "other": "kept"})", true },
        {"null",                         R"({"textSize": null, "other": "kept"})",       true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellRig rig;
        rig.writeStoreFile("mirloxoptions", c.file);
        rig.startShell();
        EXPECT_EQ(rig.platform.stage.textScale, 1);
        // Checked before the tap, so the one line comes from reading the store at start-up.
        EXPECT_EQ(linesNaming(rig.logLines(), "mirloxoptions"), 1);
        rig.tap("side_mc_3/opt_btn");
        // One step on from the fallback of 100 % gives 125, which shows that the choice can still
        // be saved after a bad store.
        rig.tap("menumc/size_btn");
        // The flush may still be under way after the tap, so the file is read only once the stores
        // are idle.
        rig.stores.waitIdle();
        Value stored = Value::parse(fileText(rig.stores.fileOf("mirloxoptions")));
        EXPECT_EQ(stored["textSize"], 125);
        if (c.parses) {
            // Saving the new size rewrites textSize alone and must carry the other key over.
            EXPECT_EQ(stored["other"], "kept");
        }
    }
}

}  // namespace
}  // namespace mirlox::test
