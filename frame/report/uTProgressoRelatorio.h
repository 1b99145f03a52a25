// Progress of the long report jobs (writing the pages of an export, printing): the writers
// tell each page done, and whoever shows progress listens for the length of a scope. Scopes
// nest and every listener in force is told, innermost first. With no listener a report of
// progress costs a test of one pointer.
#pragma once

#include <functional>

class TProgressoRelatorio
{
public:
    using TAvanco = std::function<void(int feitas, int total)>;

    explicit TProgressoRelatorio(TAvanco avanco);
    ~TProgressoRelatorio();
    TProgressoRelatorio(const TProgressoRelatorio&) = delete;
    TProgressoRelatorio& operator=(const TProgressoRelatorio&) = delete;

    // `feitas` of `total` pages are done.
    static void Avancar(int feitas, int total);

private:
    TAvanco FAvanco;
    TProgressoRelatorio* FAnterior;
};
