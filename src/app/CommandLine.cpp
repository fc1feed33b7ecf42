/*
 * Reads a command line against options, arguments and sub-commands declared beforehand, and builds
 * the help text from those same declarations. Parsing walks the words once from left to right and
 * calls each setter as its word is met, so values read before a refused word have already been
 * handed over. Checks for what was left out come after the walk. A sub-command is another parser
 * held by pointer: it takes over the rest of the words, and its own result decides whether the
 * command runs.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <utility>

namespace Baizora {

namespace {

constexpr const char* kHelpHelp = "print this help and exit";
constexpr const char* kVersionHelp = "print the version and exit";

// "--a", "--a and --b", "--a, --b and --c"
std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// Help starts 26 characters in: two spaces, then `left` padded to 24. A `left` of 21 characters
// still gets three spaces after it; from 22 on, the help moves to a line of its own at the same
// indent.
void helpLine(std::ostringstream& text, const std::string& left, const std::string& help) {
    constexpr std::size_t kColumn = 24;
    text << "  " << left;
    if (left.size() + 2 < kColumn)
        text << std::string(kColumn - left.size(), ' ');
    else
        text << "\n  " << std::string(kColumn, ' ');
    text << help << "\n";
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string summary)
    : m_program(std::move(program)), m_summary(std::move(summary)) {
}

// A filled `setFlag` is what tells parse() that the option takes no value, so the value setter
// stays null here and the other kinds leave `setFlag` null.
void CommandLine::flag(std::string name, std::string help, std::function<void()> set) {
    m_options.push_back({std::move(name), "", std::move(help), false, nullptr, std::move(set)});
}

void CommandLine::option(std::string name, std::string value, std::string help, Setter set) {
    m_options.push_back({std::move(name), std::move(value), std::move(help), false, std::move(set), nullptr});
}

void CommandLine::requiredOption(std::string name, std::string value, std::string help, Setter set) {
    m_options.push_back({std::move(name), std::move(value), std::move(help), true, std::move(set), nullptr});
}

void CommandLine::repeatedOption(std::string name, std::string value, std::string help, Setter set) {
    m_options.push_back(
        {std::move(name), std::move(value), std::move(help), false, std::move(set), nullptr, true});
}

void CommandLine::argument(std::string value, std::string help, Setter set) {
    m_arguments.push_back({std::move(value), std::move(help), std::move(set)});
}

// The program name is copied into `options` so that its messages and usage start with the full
// command. `name` has to be copied there before it is moved into the list. As only a pointer is
// kept, options declared on `options` after this call still count.
void CommandLine::command(std::string name, CommandLine& options, std::function<int()> run) {
    options.m_program = m_program;
    options.m_command = name;
    m_commands.push_back({std::move(name), &options, std::move(run)});
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    return parse(argc, argv, std::cout, std::cerr);
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv, std::ostream& out,
                                      std::ostream& err) {
    std::vector<std::string> given;
    std::size_t arguments = 0;
    // argv[0] is skipped. For a sub-command that place holds the command's own name.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Checked before the declared options, and answered by whichever parser is reading: after
        // a command's name, the help is that command's own. Later words are not looked at.
        if (arg == "--help") {
            out << usage();
            return 0;
        }
        if (arg == "--version") {
            out << m_program << " " << BAIZORA_VERSION << "\n";
            return 0;
        }
        // A lone "-" is too short to be an option and is read as a command or an argument.
        if (arg.size() > 1 && arg[0] == '-') {
            // Only the first '=' splits the word, so "--set=a=b" gives "--set" the value "a=b".
            // Without one, substr takes the whole word as the name.
            const auto equals = arg.find('=');
            const std::string name = arg.substr(0, equals);
            const Option* option = findOption(name);
            if (!option) return refuse(err, "unknown option '" + name + "' (try --help)");
            if (option->setFlag) {
                if (equals != std::string::npos) return refuse(err, name + " takes no value");
                option->setFlag();
                continue;
            }
            // Flags never reach this check, so giving one twice simply calls its setter again.
            if (!option->repeated && std::find(given.begin(), given.end(), name) != given.end())
                return refuse(err, name + " is given twice");
            std::string value;
            // "--name=" passes an empty value. In the separate form the next word is taken
            // whatever it looks like, so a value may start with '-', and "--help" in that place is
            // a value too.
            if (equals != std::string::npos)
                value = arg.substr(equals + 1);
            else if (i + 1 < argc)
                value = argv[++i];
            else
                return refuse(err, name + " needs a value");
            if (auto why = option->set(value)) return refuse(err, *why);
            // Recorded only once the setter has accepted the value; the required check below
            // relies on this list.
            given.push_back(name);
            continue;
        }
        if (!m_commands.empty()) {
            const auto command = std::find_if(m_commands.begin(), m_commands.end(),
                                              [&](const Command& c) { return c.name == arg; });
            if (command == m_commands.end()) return refuse(err, "unknown command '" + arg + "' (try --help)");
            // The command's name becomes argv[0] of the inner parse. A status from there, be it
            // help or a refusal, ends the program without running the command; otherwise the
            // result of `run` is the exit status.
            if (auto status = command->options->parse(argc - i, argv + i, out, err)) return status;
            return command->run();
        }
        if (arguments == m_arguments.size())
            return refuse(err, "unexpected argument '" + arg + "' (try --help)");
        if (auto why = m_arguments[arguments++].set(arg)) return refuse(err, *why);
    }
    // Reached when no word named a command. The usage goes to `err`, as this counts as a bad
    // command line and not as a request for help.
    if (!m_commands.empty()) {
        err << usage();
        return 2;
    }
    // All missing options are gathered first, so that one message names them together.
    std::vector<std::string> missing;
    for (const auto& o : m_options)
        if (o.required && std::find(given.begin(), given.end(), o.name) == given.end())
            missing.push_back(o.name);
    if (!missing.empty())
        return refuse(err, listed(missing) + (missing.size() == 1 ? " is" : " are") + " required");
    // `arguments` counts the places already filled, so it is also the index of the first one still
    // empty.
    if (arguments < m_arguments.size())
        return refuse(err,
                      (m_command.empty() ? m_program : m_command) + " needs " + m_arguments[arguments].value);
    return std::nullopt;
}

// With sub-commands, the synopses come first, aligned under "usage: ", then a section for each
// command. --help and --version are added by hand because parse() handles them without a
// declaration.
std::string CommandLine::usage() const {
    std::ostringstream text;
    if (m_commands.empty()) {
        text << "usage: " << synopsis() << "\n" << m_summary << "\n\n" << optionsHelp();
    } else {
        for (std::size_t i = 0; i < m_commands.size(); ++i)
            text << (i == 0 ? "usage: " : "       ") << m_commands[i].options->synopsis() << "\n";
        text << m_summary << "\n";
        for (const auto& c : m_commands)
            text << "\n" << c.name << ": " << c.options->m_summary << "\n" << c.options->optionsHelp();
        text << "\n";
    }
    helpLine(text, "--help", kHelpHelp);
    helpLine(text, "--version", kVersionHelp);
    return text.str();
}

std::string CommandLine::synopsis() const {
    std::string text = m_program;
    if (!m_command.empty()) text += " " + m_command;
    for (const auto& o : m_options) {
        const std::string word = o.value.empty() ? o.name : o.name + " " + o.value;
        // Required options stand bare and the others in brackets, with dots after a repeatable
        // one: " --out FILE", " [--seconds T]", " [--set K=V]...".
        text += o.required ? " " + word : " [" + word + "]" + (o.repeated ? "..." : "");
    }
    for (const auto& a : m_arguments) text += " " + a.value;
    return text;
}

std::string CommandLine::optionsHelp() const {
    std::ostringstream text;
    for (const auto& a : m_arguments) helpLine(text, a.value, a.help);
    for (const auto& o : m_options) helpLine(text, o.value.empty() ? o.name : o.name + " " + o.value, o.help);
    return text.str();
}

// Matches the whole name, with no abbreviations. The pointer leads into `m_options`, so declaring
// another option may invalidate it.
const CommandLine::Option* CommandLine::findOption(const std::string& name) const {
    const auto it =
        std::find_if(m_options.begin(), m_options.end(), [&](const Option& o) { return o.name == name; });
    return it == m_options.end() ? nullptr : &*it;
}

int CommandLine::refuse(std::ostream& err, const std::string& why) const {
    err << m_program << ": " << why << "\n";
    return 2;
}

}  // namespace Baizora
