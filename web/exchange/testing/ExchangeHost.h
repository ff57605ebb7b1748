#pragma once

#include "list/tests/support/FakeListHost.h"

#include <functional>

// The scripted application of the list tests, letting a test act when a box comes up (a disk
// changed while the box is shown).
class ExchangeHost : public FakeListHost
{
  public:
    int ShowMessageV(NumberedMessage message, unsigned flags, va_list args) override;

    std::function<void(int id)> onMessage;
};
