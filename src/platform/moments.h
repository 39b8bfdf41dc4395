#pragma once
// A moment of play: everything one tick or one tap does. Whoever wants to treat what changes in one moment
// as one (the stores, which put every file a moment changed on disk together) implements Moments; moments
// nest, and only the outermost one counts.

namespace mirlox {

class Moments {
  public:
    virtual ~Moments() = default;
    virtual void beginMoment() = 0;
    virtual void endMoment() = 0;
};

// Holds a moment open for its lifetime; with nullptr it holds nothing.
class Moment {
  public:
    explicit Moment(Moments* moments) : moments(moments) {
        if (moments) moments->beginMoment();
    }
    ~Moment() {
        if (moments) moments->endMoment();
    }
    Moment(const Moment&) = delete;
    Moment& operator=(const Moment&) = delete;

  private:
    Moments* moments;
};

}  // namespace mirlox
