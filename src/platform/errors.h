#pragma once
// Runtime errors of the program: one exception type carrying the classic
// error number and description, and the boundary through which every
// user-raised event enters so that no error ever ends the program.

#include <QString>
#include <exception>
#include <functional>
#include <string>

namespace rarizarez {

class RuntimeError : public std::exception {
public:
    RuntimeError(int number, QString description = {});
    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int number_;
    QString description_;
    std::string what_;
};

// The standard description of an error number ("Type mismatch" for 13).
QString errorDescription(int number);

// Throws RuntimeError(number) with its standard description.
[[noreturn]] void raiseError(int number);

namespace err {
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int FileNotFound = 53;
inline constexpr int PathFileAccess = 75;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int ObjectRequired = 424;
inline constexpr int NotSupported = 438;
inline constexpr int InvalidPicture = 481;
inline constexpr int ControlArrayElementMissing = 340;
inline constexpr int CancelSelected = 32755;
} // namespace err

// The last error seen by code that asked for it (the classic Err object).
struct ErrState {
    int number = 0;
    QString description;
    void clear() { number = 0, description.clear(); }
    void set(const RuntimeError& e) { number = e.number(), description = e.description(); }
};

// Runs one user-raised event handler. Whatever it throws is written to the
// log and swallowed; nothing runs once the program has ended. Returns false
// when the handler failed or did not run.
bool userEvent(const char* where, const std::function<void()>& handler);

// The program has ended: no further handler runs (shutdown's last step).
bool programEnded();
void setProgramEnded(bool ended);

// Where failures that reached the boundary are reported; the default appends
// them to the program's log file. Tests replace it to see them.
using FailureSink = std::function<void(const QString& where, int number, const QString& description)>;
void setFailureSink(FailureSink sink);

} // namespace rarizarez
