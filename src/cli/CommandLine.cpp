/*
 * Turns the split tool's arguments into a CommandLine: one action, the split options, the input
 * files and a progress mode. Parse walks the arguments once through ArgumentReader, which gives an
 * option its value either from "--name=value" or from the next argument. After the walk it checks
 * the options as a whole and returns a UsageError with a message at the first problem. Numbers
 * stay as typed text; only the column separator is mapped to an enum here.
 */
#include "cli/CommandLine.h"

#include <optional>

namespace fendrel::cli {

namespace {

// Walks the arguments; "--name=value" and "--name value" both give an option its value.
class ArgumentReader {
  public:
    explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

    bool AtEnd() const { return next_ >= args_.size(); }
    // Take has no bounds check, and every caller tests AtEnd first.
    std::string Take() { return args_[next_++]; }

    // The value of an option; nullopt when it has none.
    std::optional<std::string> Value(const std::optional<std::string>& attached) {
        // An attached value wins even when it is empty, as in "--lines=", and then the next
        // argument is not consumed.
        if (attached) return attached;
        if (AtEnd()) return std::nullopt;
        // The next argument becomes the value even if it begins with '-': "--output --quiet" takes
        // "--quiet" as the folder.
        return Take();
    }

  private:
    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
};

CommandLine Failed(const std::string& error) {
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = error;
    return line;
}

// Only the exact texts "," and ", " get their own value. Any other text, ";" or the empty text
// included, is Others, and Parse keeps it verbatim.
ColumnSeparator SeparatorFor(const std::string& text) {
    if (text == ",") return ColumnSeparator::Comma;
    if (text == ", ") return ColumnSeparator::CommaSpace;
    return ColumnSeparator::Others;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    // Starts with no rule, a comma separator and no header, so the checks after the loop can tell
    // which options were given.
    line.options.rule = SplitRule::None;
    line.options.separator = ColumnSeparator::Comma;
    line.options.headerInAllFiles = 0;
    std::optional<std::string> output;
    std::optional<std::string> separator;
    bool quiet = false;
    bool progress = false;
    int rules = 0;
    ArgumentReader reader(args);
    bool optionsEnded = false;
    while (!reader.AtEnd()) {
        std::string arg = reader.Take();
        // The empty text, a lone "-", any argument not starting with '-' and everything after "--"
        // are all files.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            line.files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> attached;
        // Only long options can carry "=value"; "-o=x" keeps the whole name "-o=x" and fails as
        // unrecognized.
        if (std::size_t equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != std::string::npos) {
            name = arg.substr(0, equals);
            attached = arg.substr(equals + 1);
        }
        auto value = [&]() -> std::optional<std::string> { return reader.Value(attached); };
        auto missingValue = [&] { return Failed("option '" + name + "' requires an argument"); };
        auto setRule = [&](SplitRule rule) {
            if (line.options.rule != rule) ++rules;
            line.options.rule = rule;
        };
        // A rule with its text (n or delimiter); false when the text is missing.
        auto ruleWithText = [&](SplitRule rule, std::string& text) {
            std::optional<std::string> given = value();
            if (given) {
                // The rule is set only when a value exists, so a missing value fails without
                // touching the count.
                setRule(rule);
                text = *given;
            }
            return given.has_value();
        };
        // These return at once, so later arguments are never checked: "--help --bogus" prints
        // help, but "--bogus --help" fails.
        if (name == "--help") {
            line.action = Action::Help;
            return line;
        }
        if (name == "--version") {
            line.action = Action::Version;
            return line;
        }
        if (name == "--output" || name == "-o") {
            if (!(output = value())) return missingValue();
        } else if (name == "--lines") {
            if (!ruleWithText(SplitRule::ByLines, line.options.linesText)) return missingValue();
        } else if (name == "--delimiter") {
            if (!ruleWithText(SplitRule::ByCharacters, line.options.delimiterText)) return missingValue();
        } else if (name == "--blank-lines" && !attached) {
            setRule(SplitRule::ByBlankLine);
        } else if (name == "--columns") {
            if (!ruleWithText(SplitRule::ByColumns, line.options.columnsText)) return missingValue();
        } else if (name == "--separator") {
            if (!(separator = value())) return missingValue();
        } else if (name == "--header" && !attached) {
            line.options.headerInAllFiles = 1;
        } else if (name == "--progress" && !attached) {
            progress = true;
        } else if (name == "--quiet" && !attached) {
            quiet = true;
        } else if (attached && (name == "--blank-lines" || name == "--header" || name == "--progress" ||
                                name == "--quiet")) {
            return Failed("option '" + name + "' doesn't allow an argument");
        } else {
            // The message quotes the whole argument, "=value" included.
            return Failed("unrecognized option '" + arg + "'");
        }
    }
    // The checks below run in this order and stop at the first fault: with neither a rule nor a
    // file, only the rule message is given.
    if (rules == 0) return Failed("choose a rule: --lines, --delimiter, --blank-lines or --columns");
    if (rules > 1) return Failed("choose only one rule");
    if (separator) {
        // Checked only after all arguments are read, so --separator may come before --columns.
        if (line.options.rule != SplitRule::ByColumns) return Failed("--separator goes with --columns");
        line.options.separator = SeparatorFor(*separator);
        if (line.options.separator == ColumnSeparator::Others) line.options.otherSeparatorText = *separator;
    }
    if (progress && quiet) return Failed("--progress and --quiet cannot be used together");
    if (!output) return Failed("missing --output DIR");
    if (line.files.empty()) return Failed("no input file given");
    line.options.outputFolder = *output;
    // --progress and --quiet exclude each other by this point; with neither, the console decides.
    line.progress = progress ? ProgressMode::Lines : quiet ? ProgressMode::Quiet : ProgressMode::Automatic;
    return line;
}

std::string HelpText() {
    return "Usage: fendrel-split --output DIR RULE [OPTION]... FILE...\n"
           "Split each FILE into numbered pieces NAME-0001.EXT, NAME-0002.EXT, ... in DIR.\n"
           "\n"
           "Rule (exactly one):\n"
           "      --lines N            every N lines; every line of a piece ends with CR LF\n"
           "      --delimiter TEXT     at every occurrence of TEXT, which goes into no piece\n"
           "      --blank-lines        at every blank line (CR LF CR LF)\n"
           "      --columns N          every N columns, counted on the first line\n"
           "      --separator TEXT     column separator of --columns (default \",\")\n"
           "\n"
           "Options:\n"
           "  -o, --output DIR         write the pieces into the existing folder DIR\n"
           "      --header             begin every piece with the first line of its FILE\n"
           "      --progress           write every progress update on its own line to standard error\n"
           "      --quiet              show no progress\n"
           "      --help               display this help and exit\n"
           "      --version            output version information and exit\n"
           "\n"
           "N is read as the window reads its field: \"3.5\" counts as 4, a negative N as its size.\n"
           "Pieces replace files of the same name. Without --progress or --quiet, progress is shown\n"
           "on one line when standard error is a terminal.\n"
           "\n"
           "Exit status: 0 if every FILE was split, 1 if a failure was reported on standard error,\n"
           "2 for a wrong command line or a missing output folder.\n";
}

}  // namespace fendrel::cli
