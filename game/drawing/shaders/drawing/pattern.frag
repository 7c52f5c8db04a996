#version 300 es
precision mediump float;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Alpha;

in vec2 v_UV;

out vec4 fragColor;

void main() {
    float stripe = fract(v_UV.x + v_UV.y);
    float band = smoothstep(0.40, 0.45, stripe) * (1.0 - smoothstep(0.85, 0.90, stripe));
    vec4 tex = texture(_MainTex, fract(v_UV));
    fragColor = vec4(_Color.rgb * tex.rgb, _Color.a * tex.a * band * _Alpha);
}
