#pragma once

#include "tessel/core/seams.h"
#include "tessel/protocol/link.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A running simulated player, the messages shown meanwhile, and a short wait
// of one second so that tests of silence stay quick.
class SimFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.start());
        tessel::DspSetWaitTime(1);
        tessel::SetMessageSink(
            [this](tessel::PromptKind, const std::string& caption, const std::string& text) {
                messages.push_back(caption + ": " + text);
                return tessel::PromptAnswer::Ok;
            });
    }

    void TearDown() override
    {
        if (tessel::IsConnected(handle)) {
            tessel::Disconnect(handle);
        }
        tessel::SetMessageSink({});
        tessel::DspSetWaitTime(2);
    }

    tessel::DSP* connect(const char* key = "")
    {
        handle = tessel::Connect("127.0.0.1", sim.port(), key);
        return handle;
    }

    // The requests after the connection's own (the SECURITYENABLE query...).
    std::vector<dspsim::Request> requestsSince(std::size_t from) const
    {
        auto all = sim.requests();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }

    dspsim::DspSimulator sim;
    tessel::DSP* handle = nullptr;
    std::vector<std::string> messages;
};
