/*
 * Turns a typed line into a call of a registered handler. The three public add functions funnel
 * into one map keyed by command word, and the type of handler stored there decides how execute
 * reads the rest of the line. That same type, read as an index, gives the command list and the
 * help text their argument kind. Nothing here locks, so registering, removing and running commands
 * must not overlap between threads.
 */
#include "engine/platform/console/DebugConsole.h"

#include <cctype>
#include <charconv>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The result is a view into the caller's text, not a copy. The casts matter because std::isspace
// is undefined for a negative char, which a byte of UTF-8 text can be.
std::string_view trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

std::string_view kindName(DebugConsole::ArgumentKind kind) {
  switch (kind) {
    case DebugConsole::ArgumentKind::None:
      return "";
    case DebugConsole::ArgumentKind::Int:
      return " <int>";
    case DebugConsole::ArgumentKind::String:
      return " <text>";
  }
  return "";
}

}  // namespace

void DebugConsole::add(const std::string& name, Command command) {
  // execute cuts the command word at the first blank, so a name holding one could never be
  // matched.
  if (name.empty() || name.find_first_of(" \t\r\n") != std::string::npos) {
    logWarning("Console: command name \"{}\" is not a single word; not registered", name);
    return;
  }
  if (commands_.contains(name)) logDebug("Console: command \"{}\" registered again", name);
  commands_[name] = std::move(command);
}

void DebugConsole::addCommand(const std::string& name, std::string description,
                              NoArgument handler) {
  add(name, Command{std::move(description), std::move(handler)});
}

void DebugConsole::addIntCommand(const std::string& name, std::string description,
                                 IntArgument handler) {
  add(name, Command{std::move(description), std::move(handler)});
}

void DebugConsole::addStringCommand(const std::string& name, std::string description,
                                    StringArgument handler) {
  add(name, Command{std::move(description), std::move(handler)});
}

bool DebugConsole::removeCommand(const std::string& name) { return commands_.erase(name) > 0; }

bool DebugConsole::execute(std::string_view line) {
  line = trim(line);
  if (line.empty()) return false;
  // "cl 3" splits at 2 into the word "cl" and the argument "3". Without a blank the split is npos,
  // and substr(0, npos) takes the whole line as the word.
  const auto split = line.find_first_of(" \t");
  const std::string word(line.substr(0, split));
  std::string_view argument = split == std::string_view::npos ? "" : trim(line.substr(split));

  // The built-in help steps back when a command named "help" is registered.
  if (word == "help" && !commands_.contains("help")) {
    logInfo("{}", helpText());
    return true;
  }
  const auto found = commands_.find(word);
  if (found == commands_.end()) {
    logWarning("Console: unknown command \"{}\"", word);
    return false;
  }
  const Command& command = found->second;

  if (const auto* handler = std::get_if<NoArgument>(&command.handler)) {
    if (!argument.empty()) {
      logWarning("Console: command \"{}\" takes no argument, got \"{}\"", word, argument);
      return false;
    }
    // Calling an empty std::function would throw, so one is skipped and the command still counts
    // as run.
    if (*handler) (*handler)();
    return true;
  }
  if (const auto* handler = std::get_if<IntArgument>(&command.handler)) {
    // std::from_chars reads a leading minus but not a plus, so "+5" is cut to "5" first.
    if (!argument.empty() && argument.front() == '+') argument.remove_prefix(1);
    int value = 0;
    const auto [end, error] =
        std::from_chars(argument.data(), argument.data() + argument.size(), value);
    // Parsing stops at the first character that is no digit: "12x" yields 12 with the end short of
    // the argument's, and is refused. A number too large for int is refused through the error
    // code.
    if (argument.empty() || error != std::errc() || end != argument.data() + argument.size()) {
      logWarning("Console: command \"{}\" needs a whole number, got \"{}\"", word, argument);
      return false;
    }
    if (*handler) (*handler)(value);
    return true;
  }
  // A string argument is the rest of the line; surrounding quotes are dropped.
  if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
    // A pair of quotes with nothing between them becomes empty here and is refused below.
    argument = argument.substr(1, argument.size() - 2);
  }
  if (argument.empty()) {
    logWarning("Console: command \"{}\" needs a text argument", word);
    return false;
  }
  const auto& handler = std::get<StringArgument>(command.handler);
  if (handler) handler(std::string(argument));
  return true;
}

std::vector<DebugConsole::CommandInfo> DebugConsole::commands() const {
  std::vector<CommandInfo> list;
  for (const auto& [name, command] : commands_) {
    // The cast holds only while ArgumentKind lists its values in the order of the variant's
    // alternatives.
    const auto kind = static_cast<ArgumentKind>(command.handler.index());
    list.push_back(CommandInfo{name, command.description, kind});
  }
  return list;
}

std::string DebugConsole::helpText() const {
  std::string text = "Console commands:";
  for (const auto& info : commands()) {
    text += "\n  " + info.name + std::string(kindName(info.argument)) + " - " + info.description;
  }
  return text;
}

}  // namespace engine
