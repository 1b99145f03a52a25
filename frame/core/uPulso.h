// Long synchronous work on the user-interface thread beats now and then at points where no
// statement is half read: before each statement is sent, after each report page. Whoever
// waits for that work listens for the length of a scope: the wait window, to show itself
// only once the work has outlasted its delay and to keep its animation going meanwhile.
// Scopes nest and only the innermost listener hears the beats. With no listener a beat
// costs a test of one pointer; beats on other threads reach no listener of this one.
#pragma once

#include <functional>

class TPulso
{
public:
    using TOuvinte = std::function<void()>;

    explicit TPulso(TOuvinte ouvinte);
    ~TPulso();
    TPulso(const TPulso&) = delete;
    TPulso& operator=(const TPulso&) = delete;

    static void Bater();

private:
    TOuvinte FOuvinte;
    TPulso* FAnterior;
    bool FOuvindo = false;
};
