import pytest

import taviro


def test_steps_reward_the_change_of_net_worth_until_the_day_limit(tool, market):
    env = taviro.TaviroEnv(market, tool=tool, days_limit=5)
    try:
        observation, info = env.reset(seed=3)
        assert info["clock"] != env.clock
        worth = observation.net_worth
        cheapest = min((c for c in observation.companies if c.close > 0), key=lambda c: c.close)
        actions = [{"request": "buy", "symbol": cheapest.symbol, "quantity": 100},
                   {"request": "sell", "id": 999}]
        steps = [env.step(actions)]
        assert [e.code for e in steps[0][4]["refused"]] == ["unknown-id"]
        while not (steps[-1][2] or steps[-1][3]):
            steps.append(env.step([]))
        assert len(steps) == 5 and steps[-1][3] and not steps[-1][2]
        for observation, reward, _, _, info in steps:
            assert reward == pytest.approx(observation.net_worth - worth)
            worth = observation.net_worth
            assert len(info["advance"].days) == 1
        assert any(p.symbol == cheapest.symbol for p in steps[-1][0].positions)
        with pytest.raises(RuntimeError):
            env.step([])
    finally:
        env.close()


def test_a_malformed_action_raises(tool, market):
    env = taviro.TaviroEnv(market, tool=tool)
    try:
        env.reset()
        with pytest.raises(taviro.RequestError) as raised:
            env.step([{"request": "buy", "symbol": "HIL", "quantity": "many"}])
        assert raised.value.code == "bad-field"
    finally:
        env.close()


def test_the_same_seed_plays_the_same_game(tool, market):
    def played(seed):
        env = taviro.TaviroEnv(market, tool=tool, days_limit=3)
        try:
            env.reset(seed=seed)
            return [env.step([])[0] for _ in range(3)]
        finally:
            env.close()
    assert played(7) == played(7) != played(8)


def test_observations_carry_the_series_asked_for(tool, market):
    env = taviro.TaviroEnv(market, tool=tool, days_limit=2, observe_options=["Index"])
    try:
        observation, _ = env.reset()
        assert [s.series for s in observation.options["Index"]] == list(range(1, 9))
        observation = env.step([])[0]
        assert list(observation.options) == ["Index"] and len(observation.options["Index"]) == 8
    finally:
        env.close()
