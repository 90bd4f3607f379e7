#pragma once
// The busy cursor over the whole program while a long piece of work runs (the solver).

#include <QApplication>
#include <QCursor>

namespace brivanto {

class CurseurAttente {
public:
    CurseurAttente() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CurseurAttente() { QApplication::restoreOverrideCursor(); }
    CurseurAttente(const CurseurAttente&) = delete;
    CurseurAttente& operator=(const CurseurAttente&) = delete;
};

} // namespace brivanto
